-- RAM inference styles: a variable RAM, signal RAMs in read-first and
-- write-first mode and a true dual-port RAM with two clocks; address
-- widths computed with math_real, generics of several types.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity ram_var is
  generic (DEPTH : positive := 16; WIDTH : positive := 8);
  port (clk : in std_logic;
        we : in std_logic;
        addr : in std_logic_vector(integer(ceil(log2(real(DEPTH)))) - 1 downto 0);
        din : in std_logic_vector(WIDTH - 1 downto 0);
        dout : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture rtl of ram_var is
begin
  process (clk)
    type mem_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
    variable mem : mem_t := (others => (others => '0'));
  begin
    if rising_edge(clk) then
      if we = '1' then
        mem(to_integer(unsigned(addr))) := din;
      end if;
      dout <= mem(to_integer(unsigned(addr)));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity ram_sig is
  generic (ADDR_W : natural := 3; WIDTH : positive := 8; WRITE_FIRST : boolean := false;
           NAME : string := "ram"; INIT : real := 0.0; T_CO : time := 1 ns);
  port (clk : in std_logic;
        we : in std_logic;
        addr : in unsigned(ADDR_W - 1 downto 0);
        din : in std_logic_vector(WIDTH - 1 downto 0);
        dout : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture rtl of ram_sig is
  type mem_t is array (0 to 2 ** ADDR_W - 1) of std_logic_vector(WIDTH - 1 downto 0);
  function init_mem return mem_t is
    variable m : mem_t;
  begin
    for i in m'range loop
      m(i) := std_logic_vector(to_unsigned(integer(INIT) + i, WIDTH));
    end loop;
    return m;
  end function;
  signal mem : mem_t := init_mem;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        mem(to_integer(addr)) <= din;
      end if;
      if WRITE_FIRST and we = '1' then
        dout <= din after T_CO;
      else
        dout <= mem(to_integer(addr)) after T_CO;
      end if;
    end if;
  end process;
  assert WIDTH <= 16 report NAME & ": too wide" severity failure;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity ram_dp is
  generic (ADDR_W : positive := 4; WIDTH : positive := 8);
  port (clka : in std_logic;
        wea : in std_logic;
        addra : in natural range 0 to 2 ** ADDR_W - 1;
        dina : in std_logic_vector(WIDTH - 1 downto 0);
        clkb : in std_logic;
        addrb : in natural range 0 to 2 ** ADDR_W - 1;
        doutb : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture rtl of ram_dp is
  type mem_t is array (natural range <>) of std_logic_vector(WIDTH - 1 downto 0);
  shared variable mem : mem_t(0 to 2 ** ADDR_W - 1);
begin
  port_a : process (clka)
  begin
    if rising_edge(clka) then
      if wea = '1' then
        mem(addra) := dina;
      end if;
    end if;
  end process;
  port_b : process (clkb)
  begin
    if rising_edge(clkb) then
      doutb <= mem(addrb);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  constant DEPTH : positive := 12;
  constant AW : natural := integer(ceil(log2(real(DEPTH))));
  signal clk : std_logic := '0';
  signal clkb : std_logic := '0';
  signal done : boolean := false;
  signal we : std_logic := '0';
  signal addr : std_logic_vector(AW - 1 downto 0) := (others => '0');
  signal din, dout_v : std_logic_vector(7 downto 0);
  signal dout_rf, dout_wf : std_logic_vector(7 downto 0);
  signal wea : std_logic := '0';
  signal addra, addrb : natural range 0 to 15 := 0;
  signal doutb : std_logic_vector(7 downto 0);
begin
  clk <= not clk after 5 ns when not done;
  clkb <= not clkb after 7 ns when not done;

  u_var : entity work.ram_var generic map (DEPTH => DEPTH)
    port map (clk, we, addr, din, dout_v);
  u_rf : entity work.ram_sig generic map (ADDR_W => AW, WIDTH => 8, WRITE_FIRST => false,
                                          NAME => "read_first", INIT => 100.0, T_CO => 2 ns)
    port map (clk => clk, we => we, addr => unsigned(addr), din => din, dout => dout_rf);
  u_wf : entity work.ram_sig generic map (AW, 8, true, "write_first", 0.0, 0 ns)
    port map (clk, we, unsigned(addr), din, dout_wf);
  u_dp : entity work.ram_dp port map (clk, wea, addra, din, clkb, addrb, doutb);

  stim : process
  begin
    assert AW = 4 report "AW is " & integer'image(AW) severity failure;
    assert addr'length = 4;
    -- read the initial contents of the read-first RAM
    addr <= std_logic_vector(to_unsigned(3, AW));
    wait until rising_edge(clk);
    wait for 3 ns;
    assert dout_rf = std_logic_vector(to_unsigned(103, 8))
      report "init " & to_hstring(dout_rf) severity error;
    -- write 0x5A at 3: read-first shows the old value, write-first the new
    we <= '1';
    din <= x"5A";
    wait until rising_edge(clk);
    wait for 3 ns;
    assert dout_rf = std_logic_vector(to_unsigned(103, 8)) report "read-first " & to_hstring(dout_rf) severity error;
    assert dout_wf = x"5A" report "write-first " & to_hstring(dout_wf) severity error;
    assert dout_v = x"5A" report "variable ram " & to_hstring(dout_v) severity error;
    we <= '0';
    wait until rising_edge(clk);
    wait for 3 ns;
    assert dout_rf = x"5A" report "read-first after " & to_hstring(dout_rf) severity error;
    -- fill the variable RAM and read it back
    for i in 0 to DEPTH - 1 loop
      we <= '1';
      addr <= std_logic_vector(to_unsigned(i, AW));
      din <= std_logic_vector(to_unsigned(i * 7 + 1, 8));
      wait until rising_edge(clk);
    end loop;
    we <= '0';
    for i in 0 to DEPTH - 1 loop
      addr <= std_logic_vector(to_unsigned(i, AW));
      wait until rising_edge(clk);
      wait for 1 ns;
      assert to_integer(unsigned(dout_v)) = i * 7 + 1
        report "var ram at " & integer'image(i) & ": " & to_hstring(dout_v) severity error;
    end loop;
    -- dual port: write on clk, read on clkb
    for i in 0 to 15 loop
      wea <= '1';
      addra <= i;
      din <= std_logic_vector(to_unsigned(255 - i, 8));
      wait until rising_edge(clk);
    end loop;
    wea <= '0';
    for i in 15 downto 0 loop
      addrb <= i;
      wait until rising_edge(clkb);
      wait for 1 ns;
      assert to_integer(unsigned(doutb)) = 255 - i
        report "dual port at " & integer'image(i) severity error;
    end loop;
    report "rams checked at " & time'image(now);
    done <= true;
    wait;
  end process;
end architecture;
