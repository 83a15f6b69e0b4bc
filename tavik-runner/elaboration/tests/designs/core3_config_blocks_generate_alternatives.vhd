-- A checksum core with two implementations of its step component: a
-- configuration reaches instances inside block statements, inside a
-- for-generate and inside the alternatives of an if-generate (by
-- alternative label) and a case-generate, choosing architectures and
-- generics for each; the bench instantiates the configured core.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity step is
  generic (K : natural := 1);
  port (x : in unsigned(7 downto 0); y : out unsigned(7 downto 0));
end entity;

architecture add of step is
begin
  y <= x + K;
end architecture;

architecture rotate of step is
begin
  y <= rotate_left(x, K);
end architecture;

architecture invert of step is
begin
  y <= not x;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity checksum_core is
  generic (MODE : natural := 0; FAST : boolean := true);
  port (x : in unsigned(7 downto 0); y : out unsigned(7 downto 0));
end entity;

architecture rtl of checksum_core is
  component step is
    generic (K : natural := 1);
    port (x : in unsigned(7 downto 0); y : out unsigned(7 downto 0));
  end component;
  type stage_array is array (0 to 5) of unsigned(7 downto 0);
  signal st : stage_array;
begin
  st(0) <= x;
  front : block is
  begin
    s0 : step port map (st(0), st(1));
  end block;
  chain : for i in 1 to 2 generate
    s : step port map (st(i), st(i + 1));
  end generate;
  pick : if fast_path : FAST generate
    s : step port map (st(3), st(4));
  elsif slow_path : not FAST generate
    s : step port map (st(3), st(4));
  end generate;
  tail : case MODE generate
    when zero : 0 =>
      s : step port map (st(4), st(5));
    when others_mode : others =>
      st(5) <= st(4);
  end generate;
  y <= st(5);
end architecture;

configuration checksum_cfg of checksum_core is
  for rtl
    for front
      for s0 : step use entity work.step(rotate) generic map (K => 3);
      end for;
    end for;
    for chain(1)
      for s : step use entity work.step(add) generic map (K => 17);
      end for;
    end for;
    for chain(2)
      for s : step use entity work.step(invert);
      end for;
    end for;
    for pick(fast_path)
      for s : step use entity work.step(add) generic map (K => 100);
      end for;
    end for;
    for pick(slow_path)
      for s : step use entity work.step(rotate) generic map (K => 1);
      end for;
    end for;
    for tail(zero)
      for s : step use entity work.step(rotate) generic map (K => 4);
      end for;
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal x : unsigned(7 downto 0) := (others => '0');
  signal y_fast, y_slow, y_plain : unsigned(7 downto 0);

  function model(v : unsigned(7 downto 0); is_fast : boolean; mode : natural) return unsigned is
    variable r : unsigned(7 downto 0);
  begin
    r := rotate_left(v, 3);
    r := r + 17;
    r := not r;
    if is_fast then r := r + 100; else r := rotate_left(r, 1); end if;
    if mode = 0 then r := rotate_left(r, 4); end if;
    return r;
  end function;
begin
  fast : configuration work.checksum_cfg generic map (MODE => 0, FAST => true) port map (x, y_fast);
  slow : configuration work.checksum_cfg generic map (MODE => 1, FAST => false) port map (x, y_slow);
  plain : entity work.checksum_core(rtl) generic map (MODE => 1) port map (x, y_plain);

  process
    variable acc : natural := 0;
  begin
    for i in 0 to 255 loop
      x <= to_unsigned(i, 8);
      wait for 1 ns;
      assert y_fast = model(x, true, 0) report "fast " & integer'image(i) severity error;
      assert y_slow = model(x, false, 1) report "slow " & integer'image(i) severity error;
      acc := acc + to_integer(y_fast) + to_integer(y_slow) + to_integer(y_plain);
    end loop;
    report "x=FF: fast " & to_hstring(y_fast) & ", slow " & to_hstring(y_slow) & ", default binding "
      & to_hstring(y_plain) & "; total " & integer'image(acc);
    wait;
  end process;
end architecture;
