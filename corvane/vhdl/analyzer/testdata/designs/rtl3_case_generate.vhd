-- A case generate on the generate parameter with alternative labels and a generic choice, nested if/elsif generate, a configuration down to the alternatives
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity r3g_chain is
  generic (N : positive := 4; KIND : natural := 1);
  port (clk : in std_ulogic; d : in std_ulogic_vector(N - 1 downto 0); q : out std_ulogic_vector(N - 1 downto 0));
end entity;
architecture rtl of r3g_chain is
  signal s : std_ulogic_vector(N downto 0);
  constant MID : natural := N / 2;
begin
  s(0) <= d(0);
  stage: for i in 0 to N - 1 generate
    sel: case i generate
      when first: 0 =>
        signal t : std_ulogic;
      begin
        t <= s(i) xor d(i);
        s(i + 1) <= t when rising_edge(clk);
      end first;
      when middle: MID =>
        s(i + 1) <= not s(i) when rising_edge(clk);
      end middle;
      when others =>
        last_or_not: if i = N - 1 generate
          s(i + 1) <= s(i);
        elsif i mod 2 = 0 generate
          s(i + 1) <= s(i) and d(i);
        else generate
          s(i + 1) <= s(i) or d(i);
        end generate last_or_not;
    end generate sel;
    q(i) <= s(i + 1);
  end generate stage;

  k: case KIND generate
    when 0 | 2 to 3 => assert false report "kind" severity note;
    when others => null_blk: block begin end block;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity r3g_top is end entity;
architecture a of r3g_top is
  signal clk : std_ulogic := '0';
  signal d, q : std_ulogic_vector(5 downto 0);
  component r3g_chain is
    generic (N : positive := 4; KIND : natural := 1);
    port (clk : in std_ulogic; d : in std_ulogic_vector(N - 1 downto 0); q : out std_ulogic_vector(N - 1 downto 0));
  end component;
begin
  u : r3g_chain generic map (N => 6) port map (clk, d, q);
end architecture;

configuration r3g_cfg of r3g_top is
  for a
    for u : r3g_chain
      use entity work.r3g_chain(rtl);
      for rtl
        for stage(0)
          for sel(first)
          end for;
        end for;
        for stage(1 to 5)
          for sel(middle)
          end for;
        end for;
      end for;
    end for;
  end for;
end configuration;
