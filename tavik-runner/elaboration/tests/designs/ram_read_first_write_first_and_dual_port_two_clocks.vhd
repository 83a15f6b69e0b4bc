library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity sp_ram is
  generic (AW : positive := 6; DW : positive := 16; WRITE_FIRST : boolean := false);
  port (clk, we : in std_logic; addr : in std_logic_vector(AW - 1 downto 0);
        din : in std_logic_vector(DW - 1 downto 0); dout : out std_logic_vector(DW - 1 downto 0));
end entity;
architecture rtl of sp_ram is
  type ram_t is array (0 to 2 ** AW - 1) of std_logic_vector(DW - 1 downto 0);
  signal ram : ram_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        ram(to_integer(unsigned(addr))) <= din;
      end if;
      if WRITE_FIRST and we = '1' then
        dout <= din;
      else
        dout <= ram(to_integer(unsigned(addr)));
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity dp_ram is
  generic (AW : positive := 5; DW : positive := 8);
  port (clka, wea : in std_logic; addra : in std_logic_vector(AW - 1 downto 0); dina : in std_logic_vector(DW - 1 downto 0);
        clkb : in std_logic; addrb : in std_logic_vector(AW - 1 downto 0); doutb : out std_logic_vector(DW - 1 downto 0));
end entity;
architecture rtl of dp_ram is
  type ram_t is array (natural range <>) of std_logic_vector(DW - 1 downto 0);
  signal ram : ram_t(0 to 2 ** AW - 1);
begin
  process (clka)
  begin
    if rising_edge(clka) then
      if wea = '1' then ram(to_integer(unsigned(addra))) <= dina; end if;
    end if;
  end process;
  process (clkb)
  begin
    if rising_edge(clkb) then
      doutb <= ram(to_integer(unsigned(addrb)));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk, clkb : std_logic := '0';
  signal we : std_logic := '0';
  signal addr : std_logic_vector(5 downto 0) := (others => '0');
  signal din, dout_rf, dout_wf : std_logic_vector(15 downto 0) := (others => '0');
  signal addrb : std_logic_vector(4 downto 0) := (others => '0');
  signal doutb : std_logic_vector(7 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  clkb <= not clkb after 3 ns when not stop;
  rf : entity work.sp_ram port map (clk, we, addr, din, dout_rf);
  wf : entity work.sp_ram generic map (WRITE_FIRST => true) port map (clk => clk, we => we, addr => addr, din => din, dout => dout_wf);
  dp : entity work.dp_ram port map (clka => clk, wea => we, addra => addr(4 downto 0), dina => din(7 downto 0),
                                   clkb => clkb, addrb => addrb, doutb => doutb);

  stim : process
    variable rf_same, wf_same, errs : natural := 0;
    variable prev : std_logic_vector(15 downto 0);
    variable sumb : natural := 0;
  begin
    for i in 0 to 63 loop
      addr <= std_logic_vector(to_unsigned(i, 6)); din <= std_logic_vector(to_unsigned(i * 1000, 16)); we <= '1';
      wait until rising_edge(clk);
    end loop;
    we <= '0';
    -- read back, then read-during-write
    for i in 0 to 2047 loop
      addr <= std_logic_vector(to_unsigned((i * 11) mod 64, 6));
      we <= '1' when i mod 3 = 0 else '0';
      din <= std_logic_vector(to_unsigned(i, 16));
      wait until rising_edge(clk);
      wait for 1 ns;
      if dout_wf = din and we = '1' then wf_same := wf_same + 1; end if;
      if dout_rf = din and we = '1' then rf_same := rf_same + 1; end if;
      if we = '0' and dout_rf /= dout_wf then errs := errs + 1; end if;
      addrb <= std_logic_vector(to_unsigned(i mod 32, 5));
      sumb := sumb + to_integer(unsigned(doutb));
    end loop;
    report "write-first hits " & integer'image(wf_same) & ", read-first hits " & integer'image(rf_same)
      & ", read mismatches " & integer'image(errs) & ", port b sum " & integer'image(sumb);
    stop <= true;
    wait;
  end process;
end architecture;
