#!/usr/bin/python3
# A loopback HTTPS stand-in for the social login providers.
#
#   social_fake.py DIR
#
# Serves https://127.0.0.1:<port> with DIR/server.pem and DIR/server.key and
# writes the port to DIR/port.  Before each answer it reads DIR/routes.json:
#   {"/path": {"status": 200, "body": "...", "delay": 0, "truncate": false,
#              "oauth1": {"client_secret": "...", "token_secret": "..."}}}
# "delay" holds the answer back that many seconds, "truncate" announces a
# longer body than it sends and closes the connection, and "oauth1" checks
# the request's HMAC-SHA1 signature (RFC 5849) with oauthlib.  Every request
# is appended to DIR/requests.log as one JSON line.
import json
import os
import ssl
import sys
import time
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit, parse_qsl

from oauthlib.common import Request
from oauthlib.oauth1.rfc5849 import signature

DIR = sys.argv[1]
lock = threading.Lock()


class Handler(BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def log_message(self, *args):
        pass

    def handle_any(self, method):
        length = int(self.headers.get('Content-Length') or 0)
        body = self.rfile.read(length).decode('latin-1') if length else ''
        parts = urlsplit(self.path)
        try:
            with open(os.path.join(DIR, 'routes.json')) as f:
                routes = json.load(f)
        except (OSError, ValueError):
            routes = {}
        route = routes.get(parts.path, {'status': 404, 'body': 'no such page'})
        entry = {'method': method, 'path': parts.path, 'query': parts.query, 'body': body,
                 'params': dict(parse_qsl(parts.query, keep_blank_values=True)),
                 'form': dict(parse_qsl(body, keep_blank_values=True))}
        if 'oauth1' in route:
            entry['oauth1_valid'] = self.verify(parts, route['oauth1'])
        with lock:
            with open(os.path.join(DIR, 'requests.log'), 'a') as f:
                f.write(json.dumps(entry) + '\n')
        time.sleep(route.get('delay', 0))
        data = route.get('body', '').encode('utf-8')
        try:
            self.send_response(route.get('status', 200))
            self.send_header('Content-Type', route.get('type', 'application/json'))
            self.send_header('Content-Length', str(len(data) + (100 if route.get('truncate') else 0)))
            self.end_headers()
            self.wfile.write(data)
            self.wfile.flush()
        except OSError:
            pass
        if route.get('truncate'):
            self.close_connection = True

    def verify(self, parts, secrets):
        try:
            params = signature.collect_parameters(uri_query=parts.query, exclude_oauth_signature=True)
            request = Request('https://%s%s' % (self.headers.get('Host'), parts.path), http_method=self.command)
            request.params = params
            request.signature = dict(parse_qsl(parts.query, keep_blank_values=True)).get('oauth_signature', '')
            return signature.verify_hmac_sha1(request, secrets.get('client_secret'), secrets.get('token_secret'))
        except Exception as e:  # a malformed request is simply not valid
            return 'error: %s' % e

    def do_GET(self):
        self.handle_any('GET')

    def do_POST(self):
        self.handle_any('POST')


server = ThreadingHTTPServer(('127.0.0.1', 0), Handler)
server.daemon_threads = True
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(os.path.join(DIR, 'server.pem'), os.path.join(DIR, 'server.key'))
server.socket = context.wrap_socket(server.socket, server_side=True)
with open(os.path.join(DIR, 'pid'), 'w') as f:
    f.write(str(os.getpid()))
# A fake left behind by a test that died ends by itself.
threading.Timer(600, lambda: os._exit(0)).start()
with open(os.path.join(DIR, 'port.tmp'), 'w') as f:
    f.write(str(server.server_address[1]))
os.rename(os.path.join(DIR, 'port.tmp'), os.path.join(DIR, 'port'))
server.serve_forever()
