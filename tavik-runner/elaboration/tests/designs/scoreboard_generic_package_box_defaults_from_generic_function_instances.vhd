package sb_g is
  generic (type item; function "="(a, b : item) return boolean is <>; function to_str(x : item) return string is <>; size : positive := 8);
  type items is array (0 to size - 1) of item;
  type board is record
    exp : items;
    head, tail, pend : natural;
    pass, fail : natural;
  end record;
  procedure init(variable b : out board);
  procedure expect(variable b : inout board; x : item);
  procedure check(variable b : inout board; x : item);
  function summary(b : board) return string;
end package;
package body sb_g is
  procedure init(variable b : out board) is
  begin
    b.head := 0; b.tail := 0; b.pend := 0; b.pass := 0; b.fail := 0;
  end procedure;
  procedure expect(variable b : inout board; x : item) is
  begin
    b.exp(b.tail) := x;
    b.tail := (b.tail + 1) mod size;
    b.pend := b.pend + 1;
  end procedure;
  procedure check(variable b : inout board; x : item) is
  begin
    if b.pend = 0 then
      report "unexpected " & to_str(x) severity error;
      b.fail := b.fail + 1;
      return;
    end if;
    if b.exp(b.head) = x then
      b.pass := b.pass + 1;
    else
      report "mismatch: got " & to_str(x) & " expected " & to_str(b.exp(b.head)) severity error;
      b.fail := b.fail + 1;
    end if;
    b.head := (b.head + 1) mod size;
    b.pend := b.pend - 1;
  end procedure;
  function summary(b : board) return string is
  begin
    return "pass=" & integer'image(b.pass) & " fail=" & integer'image(b.fail) & " pending=" & integer'image(b.pend);
  end function;
end package body;

package gen_img is
  function img generic (type t; function to_string(x : t) return string is <>) parameter (x : t) return string;
end package;
package body gen_img is
  function img generic (type t; function to_string(x : t) return string is <>) parameter (x : t) return string is
  begin
    return "<" & to_string(x) & ">";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity dut is
  port (clk : in std_logic; a, b : in unsigned(7 downto 0); s : out unsigned(7 downto 0); v : out std_logic);
end entity;
architecture rtl of dut is
begin
  process (clk) begin
    if rising_edge(clk) then
      s <= a + b;
      v <= '1';
      if a = 5 then s <= a; end if;  -- injected bug
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gen_img.all;
entity tb is end entity;
architecture a of tb is
  function to_str is new img generic map (t => unsigned);
  function same(a, b : unsigned) return boolean is begin return a = b; end function;
  package usb is new work.sb_g generic map (item => unsigned(7 downto 0), "=" => same, to_str => to_str, size => 4);
  function to_str is new img generic map (t => integer);
  package isb is new work.sb_g generic map (item => integer);
  signal clk : std_logic := '0';
  signal a, b, s : unsigned(7 downto 0) := (others => '0');
  signal v : std_logic := '0';
begin
  d : entity work.dut port map (clk, a, b, s, v);
  clk <= not clk after 5 ns when now < 100 ns;
  stim : process
    variable sb : usb.board;
    variable ib : isb.board;
  begin
    usb.init(sb);
    isb.init(ib);
    for i in 1 to 8 loop
      a <= to_unsigned(i, 8); b <= to_unsigned(i * 3, 8);
      usb.expect(sb, to_unsigned(i * 4, 8));
      isb.expect(ib, i * 4);
      wait until rising_edge(clk);
      wait until falling_edge(clk);
      usb.check(sb, s);
      isb.check(ib, to_integer(s));
    end loop;
    isb.check(ib, 0);
    report "u " & usb.summary(sb);
    report "i " & isb.summary(ib);
    wait;
  end process;
end architecture;
