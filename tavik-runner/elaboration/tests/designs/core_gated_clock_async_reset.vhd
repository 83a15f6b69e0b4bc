library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  generic (W : positive := 4);
  port (clk, rst : in std_ulogic; q : out unsigned(W - 1 downto 0));
end entity;

architecture rtl of counter is
  signal cnt : unsigned(W - 1 downto 0);
begin
  process (clk, rst)
  begin
    if rst = '1' then
      cnt <= (others => '0');
    elsif clk'event and clk = '1' then
      cnt <= cnt + 1;
    end if;
  end process;
  q <= cnt;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, en, rst, gclk, gclk_latched, en_latch : std_ulogic := '0';
  signal q_free, q_gated, q_latched : unsigned(3 downto 0);
  signal stop : boolean := false;

  function is_rise(signal s : std_ulogic) return boolean is
  begin
    return s'event and s = '1';
  end function;
  signal rises : natural := 0;
begin
  clk <= not clk after 5 ns when not stop;
  gclk <= clk and en;                       -- simple AND gating
  en_latch <= en when clk = '0';            -- latch-based clock gate
  gclk_latched <= clk and en_latch;

  u_free : entity work.counter port map (clk => clk, rst => rst, q => q_free);
  u_gate : entity work.counter port map (clk => gclk, rst => rst, q => q_gated);
  u_latch : entity work.counter generic map (W => 4) port map (gclk_latched, rst, q_latched);

  process (gclk)
  begin
    if is_rise(gclk) then
      rises <= rises + 1;
    end if;
  end process;

  process
  begin
    rst <= '1';
    wait for 12 ns;
    rst <= '0';
    wait for 40 ns;
    en <= '1';
    wait for 50 ns;
    en <= '0';
    wait for 23 ns;
    report "free " & to_string(q_free) & " gated " & to_string(q_gated) & " latched " & to_string(q_latched)
      & " rises " & integer'image(rises);
    rst <= '1', '0' after 3 ns;
    wait for 1 ns;
    report "after async reset " & to_hstring(q_free) & " " & to_hstring(q_gated);
    assert q_free = 0 severity error;
    wait for 30 ns;
    report "free again " & integer'image(to_integer(q_free));
    stop <= true;
    wait;
  end process;
end architecture;
