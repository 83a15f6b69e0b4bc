-- A hierarchical gate netlist (adder16 of add4 of full adders of gates) bound by one configuration
-- that descends three levels, choosing a behavioural or a gate architecture per instance.
library ieee;
use ieee.std_logic_1164.all;
entity fa_g is
  port (a, b, ci : in std_logic; s, co : out std_logic);
end entity;
architecture gates of fa_g is
  component xor2 is generic (tpd : time := 0 ns); port (a, b : in std_logic; y : out std_logic); end component;
  component and2 is generic (tpd : time := 0 ns); port (a, b : in std_logic; y : out std_logic); end component;
  component or2 is generic (tpd : time := 0 ns); port (a, b : in std_logic; y : out std_logic); end component;
  signal p, g, t : std_logic;
begin
  x1 : xor2 port map (a, b, p);
  x2 : xor2 port map (p, ci, s);
  a1 : and2 port map (a, b, g);
  a2 : and2 port map (p, ci, t);
  o1 : or2 port map (g, t, co);
end architecture;
architecture behav of fa_g is
begin
  s <= a xor b xor ci;
  co <= (a and b) or (a and ci) or (b and ci);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity add4 is
  port (a, b : in std_logic_vector(3 downto 0); ci : in std_logic;
        s : out std_logic_vector(3 downto 0); co : out std_logic);
end entity;
architecture netlist of add4 is
  component fa_c is port (a, b, ci : in std_logic; s, co : out std_logic); end component;
  signal c : std_logic_vector(4 downto 0);
begin
  c(0) <= ci;
  bits : for i in 0 to 3 generate
    u : fa_c port map (a => a(i), b => b(i), ci => c(i), s => s(i), co => c(i + 1));
  end generate;
  co <= c(4);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity adder16 is
  port (a, b : in std_logic_vector(15 downto 0); s : out std_logic_vector(16 downto 0));
end entity;
architecture netlist of adder16 is
  component add4 is
    port (a, b : in std_logic_vector(3 downto 0); ci : in std_logic;
          s : out std_logic_vector(3 downto 0); co : out std_logic);
  end component;
  signal c : std_logic_vector(4 downto 0);
begin
  c(0) <= '0';
  nib : for k in 0 to 3 generate
    u4 : add4 port map (a(4*k+3 downto 4*k), b(4*k+3 downto 4*k), c(k), s(4*k+3 downto 4*k), c(k+1));
  end generate;
  s(16) <= c(4);
end architecture;

library cells;
configuration adder16_mixed of adder16 is
  for netlist
    for nib(0 to 1)
      for u4 : add4 use entity work.add4(netlist);
        for netlist
          for bits
            for u : fa_c use entity work.fa_g(gates);
              for gates
                for all : xor2 use entity cells.xor2(rtl) generic map (tpd => 1 ns); end for;
                for all : and2 use entity cells.and2(rtl); end for;
                for all : or2 use entity cells.or2(rtl); end for;
              end for;
            end for;
          end for;
        end for;
      end for;
    end for;
    for nib(2 to 3)
      for u4 : add4 use entity work.add4(netlist);
        for netlist
          for bits(0)
            for u : fa_c use entity work.fa_g(gates);
              for gates
                for all : xor2 use entity cells.xor2; end for;
                for others : and2 use entity cells.and2; end for;
                for o1 : or2 use entity cells.or2(rtl); end for;
              end for;
            end for;
          end for;
          for bits(1 to 3)
            for u : fa_c use entity work.fa_g(behav); end for;
          end for;
        end for;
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
  signal a, b : std_logic_vector(15 downto 0) := (others => '0');
  signal s : std_logic_vector(16 downto 0);
begin
  dut : configuration work.adder16_mixed port map (a, b, s);
  process
    variable x : natural := 1;
    variable y : natural := 7;
    variable bad : natural := 0;
  begin
    for t in 1 to 200 loop
      x := (x * 75 + 74) mod 65537 mod 65536;
      y := (y * 293 + 11) mod 65536;
      a <= std_logic_vector(to_unsigned(x, 16));
      b <= std_logic_vector(to_unsigned(y, 16));
      wait for 20 ns;
      if to_integer(unsigned(s)) /= x + y then
        bad := bad + 1;
        report to_hstring(a) & " + " & to_hstring(b) & " = " & to_hstring(s) severity error;
      end if;
    end loop;
    a <= x"FFFF"; b <= x"0001";
    wait for 5 ns;
    report "partial ripple at 5 ns: " & to_hstring(s);
    wait for 20 ns;
    report "settled: " & to_hstring(s) & ", errors " & integer'image(bad);
    std.env.finish;
  end process;
end architecture;
