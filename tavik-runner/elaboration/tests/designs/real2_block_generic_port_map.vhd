-- Blocks with generic map and port map: a pipeline of blocks, each with its own generics and ports,
-- nested blocks and a guarded block
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end tb;

architecture blocks of tb is
  signal clk : std_logic := '0';
  signal x0, x1, x2 : unsigned(7 downto 0) := (others => '0');
  signal latch_q : unsigned(7 downto 0) := (others => '0');
  signal en : boolean := false;
begin
  clk <= not clk after 5 ns when now < 100 ns;

  stage1 : block
    generic (GAIN : natural; NAME : string);
    generic map (GAIN => 3, NAME => "scale");
    port (c : in std_logic; d : in unsigned(7 downto 0); q : out unsigned(7 downto 0));
    port map (c => clk, d => x0, q => x1);
  begin
    process (c)
    begin
      if rising_edge(c) then
        q <= resize(d * GAIN, 8);
      end if;
    end process;
    assert false report NAME & " gain " & integer'image(GAIN) & " at " & stage1'path_name severity note;
  end block;

  stage2 : block
    generic (OFFSET : integer := 1);
    generic map (OFFSET => 7);
    port (d : in unsigned; q : out unsigned);
    port map (x1, x2);
    signal inner : unsigned(d'range);
  begin
    inner <= d + OFFSET;
    nested : block
      port (a : in unsigned(7 downto 0); b : out unsigned(7 downto 0));
      port map (a => inner, b => q);
    begin
      b <= a(6 downto 0) & a(7);
    end block;
  end block;

  gated : block (en)
  begin
    latch_q <= guarded x2;
  end block;

  process
  begin
    for i in 1 to 5 loop
      x0 <= to_unsigned(i * 11, 8);
      wait until rising_edge(clk);
      wait for 1 ns;
      if i = 3 then en <= true; end if;
      report "x1=" & integer'image(to_integer(x1)) & " x2=" & integer'image(to_integer(x2))
        & " latched=" & integer'image(to_integer(latch_q));
    end loop;
    wait;
  end process;
end blocks;
