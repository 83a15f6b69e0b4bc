library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package log_pkg is
  procedure log_msg(msg : string);
  procedure log_msg(lvl : natural; msg : string);
  procedure log_msg(v : std_logic_vector; msg : string);
  procedure check_eq(a, b : integer; where : string);
  procedure check_eq(a, b : std_logic_vector; where : string);
  alias info is log_msg [string];
  alias info_lvl is log_msg [natural, string];
  alias check_int is check_eq [integer, integer, string];
  alias check_slv is check_eq [std_logic_vector, std_logic_vector, string];
end package;

package body log_pkg is
  procedure log_msg(msg : string) is
  begin
    report "[I] " & msg;
  end procedure;
  procedure log_msg(lvl : natural; msg : string) is
  begin
    report "[" & integer'image(lvl) & "] " & msg;
  end procedure;
  procedure log_msg(v : std_logic_vector; msg : string) is
  begin
    report "[V " & to_hstring(v) & "] " & msg;
  end procedure;
  procedure check_eq(a, b : integer; where : string) is
  begin
    assert a = b report where & ": " & integer'image(a) & " /= " & integer'image(b) severity error;
  end procedure;
  procedure check_eq(a, b : std_logic_vector; where : string) is
  begin
    assert a = b report where & ": " & to_string(a) & " /= " & to_string(b) severity error;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.log_pkg.all;

entity cell is
  generic (idx : natural);
  port (d : in std_logic_vector(3 downto 0); q : out std_logic_vector(3 downto 0));
end entity;

architecture rtl of cell is
  signal inner : std_logic_vector(3 downto 0);
begin
  inner <= d xor std_logic_vector(to_unsigned(idx, 4));
  q <= inner;
  mon : process (inner)
  begin
    if inner /= "UUUU" then
      info(inner'path_name & " = " & to_string(inner));
    end if;
  end process;
  postponed process
  begin
    wait for idx * 1 ns + 1 ns;
    wait on d for 40 ns;
    info_lvl(idx, "cell " & cell'instance_name & " woke at " & time'image(now));
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.log_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  type slv_arr is array (natural range <>) of std_logic_vector(3 downto 0);
  signal ds, qs : slv_arr(0 to 2);
  alias first_q is qs(0);
  alias qlast : std_logic_vector(3 downto 0) is qs(2);
  procedure say(msg : string) is
  begin
    info("say: " & msg);
  end procedure;
  alias tell is say [string];
begin
  g : for i in 0 to 2 generate
    b : block
    begin
      c : entity work.cell generic map (idx => i) port map (d => ds(i), q => qs(i));
    end block;
  end generate;

  process
    variable t : time;
  begin
    ds <= (x"1", x"2", x"3");
    wait for 10 ns;
    check_int(to_integer(unsigned(first_q)), 1, tb'path_name & "first");
    check_slv(qlast, x"1", "last");
    check_slv(qs(1), x"0", qs'path_name);
    log_msg(qs(1), "vector form");
    tell("via alias at " & time'image(now));
    t := now;
    wait on qs for 25 ns;
    info("timeout after " & time'image(now - t) & " qs'event " & boolean'image(qs'event));
    ds(1) <= x"F" after 5 ns;
    t := now;
    wait on qs(1) for 25 ns;
    info("woke after " & time'image(now - t) & " " & to_string(qs(1)));
    wait until qs(2) = x"0" for 10 ns;
    info("cond timeout " & time'image(now) & " " & boolean'image(qs(2) = x"0"));
    check_int(1, 2, "deliberate in " & say'path_name);
    wait;
  end process;
end architecture;
