-- A run log shared by every block, and the elaboration trace of the memory images.
use std.textio.all;

package log_pkg is
  file log_f   : text open write_mode is "run.log";
  file trace_f : text open write_mode is "images.trace";
  procedure log(msg : string);
  -- Writes the trace header and answers the number of images that will be traced.
  impure function trace_start(count : natural) return natural;
  impure function trace_image(name : string; words : natural; last : boolean) return natural;
  constant IMAGES : natural;
end package log_pkg;
