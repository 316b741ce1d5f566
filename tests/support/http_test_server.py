#!/usr/bin/env python3
"""The answers the address tests need that a calendar server does not give,
on loopback:
    http_test_server.py PORT_FILE [CERTIFICATE KEY]
Listens on a free port of 127.0.0.1 (over TLS with CERTIFICATE and KEY) and
writes the port to PORT_FILE once it listens. Ends on SIGTERM.

    /redirect/N      N more redirects, then 200 "arrived": an odd N gives an
                     absolute Location, an even N one relative to the path
    /redirect-to/X   a redirect (302) to the address X, the rest of the path
    /moved-to/X      the same as a permanent redirect (301)
    /bytes/N         N bytes of text, with their length
    /stream/N        N bytes of text in chunks, without a length
    /unannounced/N   N bytes of text, without a length, ended by closing
                     the connection
    /slow/S          a body that trickles one byte a tenth of a second for
                     S seconds
    /wait/S          an answer that comes after S seconds
    /slow-calendar/S/NAME  a calendar with one all-day event on the 12th
                     of this month, titled NAME, that comes after S seconds
    /status/N        status N
    /private/NAME    the calendar of /slow-calendar/0/NAME, given only to
                     Basic authentication with the user and password of
                     $DAYLOOM_TEST_BASIC_AUTH ("user:password"); else 401.
                     Each answer is logged as "authorized NAME" or
                     "refused NAME", never with what was sent
    /basic-auth/USER/PASSWORD  200 "signed in as USER" to a request signed
                     in as USER with PASSWORD (Basic; both percent-decoded
                     from the path), else 401 asking for it
"""
import base64
import http.server
import os
import signal
import ssl
import sys
import time
import urllib.parse

MAX_BYTES = 256 << 20
MAX_SLOW_SECONDS = 30


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        sys.stderr.write("%s\n" % (format % args))

    def send_body(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        parts = self.path.split("/", 2)
        what, argument = (parts[1], parts[2]) if len(parts) == 3 else ("", "")
        try:
            if what == "redirect" and argument.isdigit():
                self.redirect(int(argument))
            elif what == "redirect-to":
                self.send_redirect(argument)
            elif what == "moved-to":
                self.send_redirect(argument, 301)
            elif what == "bytes" and argument.isdigit():
                self.send_body(200, b"x" * min(int(argument), MAX_BYTES))
            elif what == "stream" and argument.isdigit():
                self.stream(min(int(argument), MAX_BYTES))
            elif what == "unannounced" and argument.isdigit():
                self.unannounced(min(int(argument), MAX_BYTES))
            elif what == "slow" and argument.isdigit():
                self.trickle(min(int(argument), MAX_SLOW_SECONDS))
            elif what == "wait" and argument.isdigit():
                time.sleep(min(int(argument), MAX_SLOW_SECONDS))
                self.send_body(200, b"waited")
            elif what == "slow-calendar" and argument.split("/")[0].isdigit():
                seconds, _, name = argument.partition("/")
                time.sleep(min(int(seconds), MAX_SLOW_SECONDS))
                self.send_body(200, calendar_of_this_month(name))
            elif what == "status" and argument.isdigit():
                self.send_body(int(argument), b"status\n")
            elif what == "private":
                self.private(argument)
            elif what == "basic-auth" and "/" in argument:
                self.basic_auth(*(urllib.parse.unquote(part) for part in argument.split("/", 1)))
            else:
                self.send_body(404, b"not here\n")
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client gave up, as some tests want it to

    def private(self, name):
        expected = os.environ.get("DAYLOOM_TEST_BASIC_AUTH", "")
        if expected and self.signed_in_as(expected):
            self.log_message("authorized %s", name)
            self.send_body(200, calendar_of_this_month(name))
            return
        self.log_message("refused %s", name)
        self.ask_to_sign_in()

    def redirect(self, left):
        if left == 0:
            self.send_body(200, b"arrived")
        elif left % 2 == 1:
            scheme = "https" if isinstance(self.connection, ssl.SSLSocket) else "http"
            host, port = self.server.server_address[:2]
            self.send_redirect("%s://%s:%d/redirect/%d" % (scheme, host, port, left - 1))
        else:
            self.send_redirect("%d" % (left - 1))

    def basic_auth(self, user, password):
        if self.signed_in_as("%s:%s" % (user, password)):
            self.send_body(200, ("signed in as %s" % user).encode())
            return
        self.ask_to_sign_in()

    def signed_in_as(self, credentials):
        expected = "Basic " + base64.b64encode(credentials.encode()).decode()
        return self.headers.get("Authorization") == expected

    def ask_to_sign_in(self):
        self.send_response(401)
        self.send_header("WWW-Authenticate", 'Basic realm="Dayloom tests"')
        self.send_header("Content-Length", "0")
        self.end_headers()

    def send_redirect(self, location, status=302):
        self.send_response(status)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def stream(self, size):
        self.send_response(200)
        self.send_header("Transfer-Encoding", "chunked")
        self.end_headers()
        chunk = 4096
        while size > 0:
            part = min(chunk, size)
            self.wfile.write(b"%x\r\n%s\r\n" % (part, b"x" * part))
            size -= part
        self.wfile.write(b"0\r\n\r\n")

    def unannounced(self, size):
        self.send_response(200)
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(b"x" * size)
        self.close_connection = True

    def trickle(self, seconds):
        self.send_response(200)
        self.send_header("Content-Length", str(seconds * 10))
        self.end_headers()
        for _ in range(seconds * 10):
            self.wfile.write(b"x")
            self.wfile.flush()
            time.sleep(0.1)


def calendar_of_this_month(title):
    month = time.strftime("%Y%m")
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom tests//EN\r\nBEGIN:VEVENT\r\n"
            "UID:slow@dayloom.test\r\nDTSTAMP:20240801T000000Z\r\nSUMMARY:%s\r\n"
            "DTSTART;VALUE=DATE:%s12\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n" % (title, month)).encode()


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if len(sys.argv) == 4:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[2], sys.argv[3])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    with open(sys.argv[1] + ".new", "w") as port_file:
        port_file.write("%d\n" % server.server_address[1])
    os.replace(sys.argv[1] + ".new", sys.argv[1])
    server.serve_forever()


if __name__ == "__main__":
    main()
