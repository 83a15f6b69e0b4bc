library ieee;
use ieee.std_logic_1164.all;

entity detector is
  port (clk, rst, din : in std_logic; hit : out std_logic);
end entity;

architecture rtl of detector is
  type state_type is (idle, got1, got10, got101);
  signal state, next_state : state_type;
begin
  sync : process (clk, rst)
  begin
    if rst = '1' then
      state <= idle;
    elsif clk'event and clk = '1' then
      state <= next_state;
    end if;
  end process;

  comb : process (state, din)
  begin
    next_state <= state;
    hit <= '0';
    case state is
      when idle =>
        if din = '1' then next_state <= got1; end if;
      when got1 =>
        if din = '0' then next_state <= got10; end if;
      when got10 =>
        if din = '1' then next_state <= got101; else next_state <= idle; end if;
      when got101 =>
        hit <= '1';
        if din = '1' then next_state <= got1; else next_state <= got10; end if;
    end case;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst, din, hit : std_logic := '0';
  constant pattern : std_logic_vector(0 to 15) := "1011010110010101";
begin
  dut : entity work.detector port map (clk, rst, din, hit);

  process
    variable hits : integer := 0;
  begin
    rst <= '1';
    wait for 3 ns;
    rst <= '0';
    for i in pattern'range loop
      din <= pattern(i);
      wait for 2 ns;
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 3 ns;
      if hit = '1' then
        hits := hits + 1;
        report "hit after bit " & integer'image(i);
      end if;
    end loop;
    assert hits = 5 report "expected 5 hits, got " & integer'image(hits) severity error;
    report "hits " & integer'image(hits);
    wait;
  end process;
end architecture;
