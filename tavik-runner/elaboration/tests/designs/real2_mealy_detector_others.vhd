-- Mealy sequence detector (1011, overlapping) with a std_logic_vector state register and others in case
library ieee;
use ieee.std_logic_1164.all;

entity detector is
  port (clk : in std_logic; rst_n : in std_logic; din : in std_logic; hit : out std_logic);
end detector;

architecture mealy of detector is
  subtype state_t is std_logic_vector(1 downto 0);
  constant S0 : state_t := "00";
  constant S1 : state_t := "01";
  constant S10 : state_t := "10";
  constant S101 : state_t := "11";
  signal cs, ns : state_t;
begin
  reg : process (clk)
  begin
    if clk'event and clk = '1' then
      if rst_n = '0' then cs <= S0; else cs <= ns; end if;
    end if;
  end process;

  nxt : process (cs, din)
  begin
    hit <= '0';
    case cs is
      when S0 => if din = '1' then ns <= S1; else ns <= S0; end if;
      when S1 => if din = '0' then ns <= S10; else ns <= S1; end if;
      when S10 => if din = '1' then ns <= S101; else ns <= S0; end if;
      when S101 =>
        if din = '1' then ns <= S1; hit <= '1'; else ns <= S10; end if;
      when others => ns <= S0; hit <= 'X';
    end case;
  end process;
end mealy;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end tb;

architecture test of tb is
  constant pattern : std_logic_vector := "0101101101011011100";
  signal clk, din, hit : std_logic := '0';
  signal rst_n : std_logic := '0';
begin
  dut : entity work.detector port map (clk => clk, rst_n => rst_n, din => din, hit => hit);

  process
    variable hits : natural := 0;
  begin
    report "hit before reset: " & std_logic'image(hit);
    clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    rst_n <= '1';
    for i in pattern'range loop
      din <= pattern(i);
      wait for 4 ns;
      if hit = '1' then
        hits := hits + 1;
        report "hit at bit " & integer'image(i);
      end if;
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 1 ns;
    end loop;
    report "hits: " & integer'image(hits);
    assert hits = 4 report "wrong hit count" severity error;
    wait;
  end process;
end test;
