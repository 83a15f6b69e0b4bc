-- Configuration bindings that remap component ports and compute entity generics from the component's,
-- and a generic-type max unit whose comparison and image functions default to the visible ones (is <>)
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder is
  generic (W : positive := 4; BIAS : integer := 0);
  port (x, y : in unsigned(W - 1 downto 0); s : out unsigned(W - 1 downto 0) := (others => '0'));
end entity;

architecture a of adder is
begin
  s <= x + y + to_unsigned(BIAS mod 2 ** W, W);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity maxer is
  generic (type t; function "<"(a, b : t) return boolean is <>; function to_string(x : t) return string is <>);
  port (a, b : in t; m : out t);
end entity;

architecture a of maxer is
begin
  m <= b when a < b else a;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity top is
  port (a, b : in unsigned(7 downto 0); r0, r1, best : out unsigned(7 downto 0));
end entity;

architecture s of top is
  component add8 is
    generic (OFFSET : integer := 0);
    port (p, q : in unsigned(7 downto 0); sum : out unsigned(7 downto 0));
  end component;
  type arr is array (0 to 1) of unsigned(7 downto 0);
  signal outs : arr;
begin
  g : for i in 0 to 1 generate
    blk : block
    begin
      u : add8 generic map (OFFSET => i * 10) port map (a, b, sum => outs(i));
    end block;
  end generate;
  last : add8 generic map (OFFSET => 3) port map (p => a, q => b, sum => r1);
  r0 <= outs(0) xor outs(1);
  pick : entity work.maxer generic map (t => unsigned(7 downto 0)) port map (outs(0), outs(1), best);
end architecture;

configuration cfg of top is
  for s
    for g(0)
      for blk
        for u : add8 use entity work.adder generic map (W => 8, BIAS => OFFSET + 1)
          port map (x => p, y => q, s => sum);
        end for;
      end for;
    end for;
    for g(1)
      for blk
        -- both adder inputs from the component's q
        for u : add8 use entity work.adder generic map (W => 8, BIAS => -OFFSET)
          port map (x => q, y => q, s => sum);
        end for;
      end for;
    end for;
    for last : add8 use entity work.adder generic map (8, OFFSET * 2) port map (p, q, sum); end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type rec is record
    key : natural;
    tag : character;
  end record;
  function "<"(l, r : rec) return boolean is
  begin
    return l.key < r.key or (l.key = r.key and l.tag < r.tag);
  end function;
  function to_string(x : rec) return string is
  begin
    return "(" & integer'image(x.key) & "," & x.tag & ")";
  end function;
  signal a, b, r0, r1, best : unsigned(7 downto 0) := x"00";
  signal ia, ib, im : integer := 0;
  signal ca, cb, cm : character := 'a';
  signal ra, rb, rm : rec := (0, 'a');
begin
  dut : configuration work.cfg port map (a, b, r0, r1, best);
  u_int : entity work.maxer generic map (t => integer) port map (ia, ib, im);
  u_chr : entity work.maxer generic map (t => character) port map (ca, cb, cm);
  u_rec : entity work.maxer generic map (t => rec) port map (ra, rb, rm);

  process
  begin
    a <= to_unsigned(20, 8); b <= to_unsigned(7, 8);
    ia <= -5; ib <= -9; ca <= 'q'; cb <= 'z'; ra <= (3, 'x'); rb <= (3, 'y');
    wait for 1 ns;
    -- g(0): 20 + 7 + 1; g(1): 7 + 7 - 10; last: 20 + 7 + 6
    report "r0=" & integer'image(to_integer(r0)) & " r1=" & integer'image(to_integer(r1)) & " best="
      & integer'image(to_integer(best));
    assert r0 = (to_unsigned(28, 8) xor to_unsigned(4, 8)) and r1 = 33 and best = 28 severity error;
    report "max " & integer'image(im) & " " & cm & " " & to_string(rm);
    b <= to_unsigned(250, 8);
    wait for 1 ns;
    report "after b=250: r0=" & integer'image(to_integer(r0)) & " r1=" & integer'image(to_integer(r1)) & " best="
      & integer'image(to_integer(best));
    wait;
  end process;
end architecture;
