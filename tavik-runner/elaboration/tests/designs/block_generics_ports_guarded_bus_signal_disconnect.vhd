library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  constant TAPS : integer_vector := (3, -1, 4, 1, -5);
  signal clk : std_logic := '0';
  signal x : integer := 0;
  signal y : integer;
  signal bus_s : std_logic_vector(7 downto 0) bus;
  signal en : std_logic_vector(0 to 2) := "000";
  signal lat : integer := 0;
  signal stop : boolean := false;
  disconnect bus_s : std_logic_vector after 2 ns;
begin
  clk <= not clk after 5 ns when not stop;
  fir : block
    generic (C : integer_vector);
    generic map (C => TAPS);
    port (clk : in std_logic; din : in integer; dout : out integer);
    port map (clk => clk, din => x, dout => y);
    type dl_t is array (C'range) of integer;
    signal dl : dl_t := (others => 0);
    signal prods : dl_t := (others => 0);
  begin
    dl(C'low) <= din when rising_edge(clk);
    g : for i in C'low + 1 to C'high generate
      dl(i) <= dl(i - 1) when rising_edge(clk);
    end generate;
    m : for i in C'range generate
      prods(i) <= dl(i) * C(i);
    end generate;
    process (prods)
      variable s : integer;
    begin
      s := 0;
      for i in prods'range loop s := s + prods(i); end loop;
      dout <= s;
    end process;
  end block;

  drivers : for k in 0 to 2 generate
    b : block (en(k) = '1')
    begin
      bus_s <= guarded std_logic_vector(to_unsigned(16#A0# + k, 8));
    end block;
  end generate;

  latch : block (clk = '1' and not clk'stable)
  begin
    lat <= guarded x * 2;
  end block;

  process
    variable acc, lacc : integer := 0;
    variable seen : string(1 to 12);
  begin
    for i in 0 to 99 loop
      x <= (i * 7) mod 11 - 5;
      wait until rising_edge(clk);
      wait for 1 ns;
      acc := acc + y;
      lacc := lacc + lat;
    end loop;
    report "fir acc " & integer'image(acc) & " latch acc " & integer'image(lacc);
    for k in 0 to 3 loop
      en <= (others => '0');
      if k < 3 then en(k) <= '1'; end if;
      wait for 1 ns;
      seen(k * 3 + 1 to k * 3 + 2) := to_hstring(bus_s);
      seen(k * 3 + 3) := ' ';
      wait for 2 ns;
    end loop;
    report "bus " & seen & " final " & to_string(bus_s);
    stop <= true;
    wait;
  end process;
end architecture;
