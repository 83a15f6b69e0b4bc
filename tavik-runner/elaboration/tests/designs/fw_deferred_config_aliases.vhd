-- Configuration package with deferred constants (a record, a vector and a string computed in the
-- body), and a logging API exported under aliases with signatures, overloaded on the message type.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package cfg_pkg is
  type bus_cfg_t is record
    width : positive;
    depth : positive;
    name : string(1 to 6);
    timeout : time;
  end record;
  constant BUS_CFG : bus_cfg_t;
  constant LANE_MASK : std_logic_vector;
  constant BANNER : string;
  constant MAX_ERRORS : natural;

  procedure log_msg(prefix : string; msg : string);
  procedure log_msg(prefix : string; value : integer);
  procedure log_msg(prefix : string; value : std_logic_vector);
  function padded(value : natural; width : positive := 4; fill : character := '0') return string;
  impure function messages_logged return natural;

  alias log is log_msg [string, string];
  alias log_int is log_msg [string, integer];
  alias log_vec is log_msg [string, std_logic_vector];
  alias zpad is padded [natural, positive, character return string];
end package;

package body cfg_pkg is
  function make_mask(lanes : positive) return std_logic_vector is
    variable m : std_logic_vector(lanes * 2 - 1 downto 0) := (others => '0');
  begin
    for i in 0 to lanes - 1 loop
      m(2 * i) := '1';
    end loop;
    return m;
  end function;

  constant BUS_CFG : bus_cfg_t := (width => 32, depth => 2 ** 4, name => "axi_lt", timeout => 40 ns);
  constant LANE_MASK : std_logic_vector := make_mask(BUS_CFG.width / 8);
  constant BANNER : string := "== " & BUS_CFG.name & " w" & integer'image(BUS_CFG.width) & " ==";
  constant MAX_ERRORS : natural := BUS_CFG.depth / 4;

  type counter_t is protected
    impure function next_value return natural;
    impure function value return natural;
  end protected;
  type counter_t is protected body
    variable n : natural := 0;
    impure function next_value return natural is
    begin
      n := n + 1;
      return n;
    end function;
    impure function value return natural is
    begin
      return n;
    end function;
  end protected body;
  shared variable logged : counter_t;

  function padded(value : natural; width : positive := 4; fill : character := '0') return string is
    constant img : string := integer'image(value);
    variable r : string(1 to width) := (others => fill);
  begin
    if img'length >= width then
      return img;
    end if;
    r(width - img'length + 1 to width) := img;
    return r;
  end function;

  procedure log_msg(prefix : string; msg : string) is
    variable l : line;
  begin
    write(l, padded(logged.next_value, 3) & " " & prefix & ": " & msg);
    writeline(output, l);
  end procedure;

  procedure log_msg(prefix : string; value : integer) is
  begin
    log_msg(prefix, "int " & integer'image(value));
  end procedure;

  procedure log_msg(prefix : string; value : std_logic_vector) is
  begin
    log_msg(prefix, "vec " & to_string(value) & " (" & integer'image(value'length) & " bits)");
  end procedure;

  impure function messages_logged return natural is
  begin
    return logged.value;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal data : std_logic_vector(BUS_CFG.width - 1 downto 0) := (others => '0');
  signal lanes : std_logic_vector(LANE_MASK'range) := LANE_MASK;
  alias note is log [string, string];
begin
  process
    alias cfg_timeout : time is BUS_CFG.timeout;
  begin
    log("cfg", BANNER);
    log_int("depth", BUS_CFG.depth);
    log_vec("mask", LANE_MASK);
    note("lanes", "left " & integer'image(lanes'left) & " length " & integer'image(lanes'length));
    log("pad", zpad(7) & " " & zpad(12345, 3) & " " & zpad(42, 6, '.') & " " & padded(value => 9, fill => '#'));
    for i in 1 to 3 loop
      data <= std_logic_vector(to_unsigned(i * 1000, data'length));
      wait for cfg_timeout / 4;
      log_int("data", to_integer(unsigned(data)));
    end loop;
    log_msg("errors allowed", MAX_ERRORS);
    log_msg("now", time'image(now));
    assert messages_logged = 10 report "counted " & integer'image(messages_logged) severity error;
    wait;
  end process;
end architecture;
