#!/usr/bin/env python3
"""Answers the fetch tests on 127.0.0.1:PORT, one kind of answer per path."""
import http.server
import sys
import time

CALENDAR = b"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom tests//EN\r\nEND:VCALENDAR\r\n"


class Answers(http.server.BaseHTTPRequestHandler):
    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = self.path
        if path == "/calendar.ics":
            self.answer(200, CALENDAR, [("Content-Type", "text/calendar")])
        elif path == "/moved":
            self.answer(301, headers=[("Location", "/calendar.ics")])
        elif path.startswith("/loop"):
            self.answer(302, headers=[("Location", "/loop" + str(len(path)))])
        elif path == "/to-file":
            self.answer(302, headers=[("Location", "file:///etc/passwd")])
        elif path == "/big":
            self.answer(200, b"X" * 5000)
        elif path == "/big-unannounced":
            self.send_response(200)
            self.end_headers()
            self.wfile.write(b"X" * 5000)
            self.close_connection = True
        elif path == "/slow":
            time.sleep(4)
            self.answer(200, CALENDAR)
        elif path == "/teapot":
            self.answer(418)
        else:
            self.answer(404)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), Answers)
server.serve_forever()
