-- Generates over the range of an unconstrained generic: a Galois LFSR with the polynomial as a generic.
library ieee;
use ieee.std_logic_1164.all;
entity galois_lfsr is
  generic (POLY : std_logic_vector; SEED : std_logic_vector);
  port (clk, rst : in std_logic; q : out std_logic_vector(POLY'range));
end entity;
architecture rtl of galois_lfsr is
  signal r : std_logic_vector(POLY'range);
begin
  q <= r;
  taps : for i in POLY'range generate
    low : if i = POLY'low generate
      process (clk) begin
        if rising_edge(clk) then
          if rst = '1' then r(i) <= SEED(i); else r(i) <= r(POLY'high); end if;
        end if;
      end process;
    else generate
      process (clk) begin
        if rising_edge(clk) then
          if rst = '1' then r(i) <= SEED(i);
          elsif POLY(i) = '1' then r(i) <= r(i - 1) xor r(POLY'high);
          else r(i) <= r(i - 1);
          end if;
        end if;
      end process;
    end generate;
  end generate;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  signal clk, rst : std_logic := '1';
  signal q8 : std_logic_vector(7 downto 0);
  signal q5 : std_logic_vector(4 downto 0);
begin
  clk <= not clk after 5 ns when now < 200 ns;
  rst <= '0' after 12 ns;
  a : entity work.galois_lfsr generic map (POLY => x"1D", SEED => x"01") port map (clk, rst, q8);
  b : entity work.galois_lfsr generic map (POLY => "00101", SEED => "11111") port map (clk, rst, q5);
  process
  begin
    for k in 1 to 6 loop
      wait until falling_edge(clk);
      if k > 1 then report to_hstring(q8) & " " & to_string(q5); end if;
    end loop;
    wait;
  end process;
end;
