-- A logger package whose generic function formats its elements, instantiated with value attributes and
-- with a function; the instances' formatting functions are called from outside too, next to other
-- visible functions of the same designator.
package logger_pkg is
  generic (type element_t; function to_string(e : element_t) return string is <>);
  procedure log(name : string; e : element_t);
end package;

package body logger_pkg is
  procedure log(name : string; e : element_t) is
  begin
    report name & " = " & to_string(e);
  end procedure;
end package body;

package queue_pkg is
  generic (type element_t; function image(e : element_t) return string);
  type queue_t is array (0 to 3) of element_t;
  function dump(q : queue_t; n : natural) return string;
end package;

package body queue_pkg is
  function dump(q : queue_t; n : natural) return string is
  begin
    if n = 0 then
      return "";
    end if;
    return dump(q, n - 1) & "[" & image(q(n - 1)) & "]";
  end function;
end package body;

package types is
  type state_t is (idle, busy, done);
  type pair is record
    a, b : integer;
  end record;
  function to_string(p : pair) return string;
end package;

package body types is
  function to_string(p : pair) return string is
  begin
    return "(" & integer'image(p.a) & "," & integer'image(p.b) & ")";
  end function;
end package body;

use work.types.all;

entity tb is
end entity;

architecture sim of tb is
  package int_logger is new work.logger_pkg generic map (element_t => integer, to_string => integer'image);
  package real_logger is new work.logger_pkg generic map (element_t => real, to_string => real'image);
  package state_logger is new work.logger_pkg generic map (element_t => state_t, to_string => state_t'image);
  package word_logger is new work.logger_pkg generic map (element_t => bit_vector, to_string => to_hstring);
  package state_queue is new work.queue_pkg generic map (element_t => state_t, image => state_t'image);
  use int_logger.all, state_queue.all;
begin
  process
    variable p : pair := (3, -4);
    variable q : queue_t := (idle, busy, done, idle);
  begin
    int_logger.log("count", 42);
    real_logger.log("ratio", 0.25);
    state_logger.log("state", busy);
    word_logger.log("word", x"BEEF");
    -- The instance's to_string takes an integer; the one of work.types a pair; std.standard's the rest.
    report "direct " & to_string(-17);
    report "pair " & to_string(p);
    report "vector " & to_string(bit_vector'("0110"));
    report "selected " & real_logger.to_string(1.5) & " " & state_logger.to_string(done);
    report "hex " & word_logger.to_string(x"0A");
    report "queue " & dump(q, 3) & " " & image(done);
    assert int_logger.to_string(5) = "5" severity failure;
    wait;
  end process;
end architecture;
