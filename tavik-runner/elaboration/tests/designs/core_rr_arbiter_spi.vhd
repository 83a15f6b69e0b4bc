library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity rr_arbiter is
  generic (N : positive := 4);
  port (clk, rst : in std_ulogic; req : in std_ulogic_vector(N - 1 downto 0);
        gnt : out std_ulogic_vector(N - 1 downto 0));
end entity;

architecture rtl of rr_arbiter is
  signal last : natural range 0 to N - 1 := N - 1;
begin
  process (clk, rst)
    variable g : std_ulogic_vector(N - 1 downto 0);
    variable k : natural;
  begin
    if rst = '1' then
      last <= N - 1;
      gnt <= (others => '0');
    elsif rising_edge(clk) then
      g := (others => '0');
      for i in 1 to N loop
        k := (last + i) mod N;
        if req(k) = '1' then
          g(k) := '1';
          last <= k;
          exit;
        end if;
      end loop;
      gnt <= g;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity spi_master is
  generic (CPOL : std_ulogic := '0'; BITS : positive := 8);
  port (clk, rst, go : in std_ulogic; tx : in std_ulogic_vector(BITS - 1 downto 0);
        sclk, mosi, cs_n : out std_ulogic; miso : in std_ulogic;
        rx : out std_ulogic_vector(BITS - 1 downto 0); busy : out std_ulogic);
end entity;

architecture rtl of spi_master is
begin
  process
    variable sh : std_ulogic_vector(BITS - 1 downto 0);
  begin
    sclk <= CPOL; cs_n <= '1'; busy <= '0'; mosi <= '0';
    wait until rising_edge(clk) and go = '1';
    busy <= '1'; cs_n <= '0';
    sh := tx;
    for i in BITS - 1 downto 0 loop
      mosi <= sh(sh'high);
      wait until rising_edge(clk);
      sclk <= not CPOL;
      sh := sh(sh'high - 1 downto 0) & miso;
      wait until rising_edge(clk);
      sclk <= CPOL;
    end loop;
    rx <= sh;
    wait until rising_edge(clk);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst, go, sclk, mosi, cs_n, miso, busy : std_ulogic := '0';
  signal req, gnt : std_ulogic_vector(3 downto 0) := (others => '0');
  signal tx, rx : std_ulogic_vector(7 downto 0);
  signal slave_sh : std_ulogic_vector(7 downto 0) := x"5A";
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  arb : entity work.rr_arbiter port map (clk, rst, req, gnt);
  spi : entity work.spi_master generic map (CPOL => '0')
    port map (clk => clk, rst => rst, go => go, tx => tx, sclk => sclk, mosi => mosi, cs_n => cs_n,
              miso => miso, rx => rx, busy => busy);
  -- SPI slave in mode 0: shifts out on the falling edge, samples on the rising one
  miso <= slave_sh(7);
  process (sclk)
  begin
    if rising_edge(sclk) and cs_n = '0' then
      slave_sh <= slave_sh(6 downto 0) & mosi;
    end if;
  end process;

  process
    variable line : string(1 to 12);
  begin
    rst <= '1'; wait for 12 ns; rst <= '0';
    req <= "1011";
    for i in 1 to 6 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      line(2 * i - 1 to 2 * i) := integer'image(to_integer(unsigned(gnt)))(1) & ",";
      if i = 3 then req <= "0100"; end if;
    end loop;
    report "grants " & line;
    tx <= x"C3";
    go <= '1';
    wait until rising_edge(clk);
    go <= '0';
    wait until rising_edge(clk) and busy = '0';
    report "spi rx " & to_hstring(rx) & " slave " & to_hstring(slave_sh);
    assert rx = x"5A" and slave_sh = x"C3" severity error;
    stop <= true;
    wait;
  end process;
end architecture;
