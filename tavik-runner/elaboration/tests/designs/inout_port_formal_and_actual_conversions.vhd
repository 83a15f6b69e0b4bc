library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity bidir_cnt is
  port (clk : in std_logic; oe : in std_logic; d : inout unsigned(7 downto 0); lo : out unsigned(3 downto 0); cnt : out integer);
end entity;
architecture rtl of bidir_cnt is
  signal r : unsigned(7 downto 0) := x"10";
begin
  d <= r when oe = '1' else (others => 'Z');
  lo <= r(3 downto 0);
  cnt <= to_integer(r);
  process (clk)
  begin
    if rising_edge(clk) then
      if oe = '1' then r <= r + 3;
      else r <= d; end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal oe : std_logic := '1';
  signal bus_v : std_logic_vector(7 downto 0);
  signal lo_v : std_logic_vector(7 downto 0) := (others => '0');
  signal nat : integer;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  u : entity work.bidir_cnt port map (
    clk => clk, oe => oe,
    std_logic_vector(d) => unsigned(bus_v),
    std_logic_vector(lo) => lo_v(5 downto 2),
    cnt => nat);
  process
    variable acc : natural := 0;
  begin
    bus_v <= (others => 'Z');
    for i in 0 to 199 loop
      wait until rising_edge(clk);
      if i = 50 then oe <= '0'; bus_v <= x"A0"; end if;
      if i = 60 then oe <= '1'; bus_v <= (others => 'Z'); end if;
      wait for 1 ns;
      acc := acc + nat + to_integer(unsigned(lo_v));
      if i mod 40 = 0 or i = 55 then
        report "i=" & integer'image(i) & " bus=" & to_hstring(bus_v) & " lo_v=" & to_hstring(lo_v) & " nat=" & integer'image(nat);
      end if;
    end loop;
    report "acc " & integer'image(acc);
    stop <= true;
    wait;
  end process;
end architecture;
