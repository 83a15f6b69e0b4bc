-- True dual-port RAM with two clocks held in a shared variable of a
-- protected type (the VHDL-2008 legal form), next to a single-clock
-- signal-array RAM in write-first mode; a bench writes through port A,
-- reads through port B and compares both memories.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package ram_pkg is
  type ram_store is protected
    procedure write (addr : natural; data : std_logic_vector(15 downto 0));
    impure function read (addr : natural) return std_logic_vector;
    impure function writes return natural;
  end protected;
end package;

package body ram_pkg is
  type ram_store is protected body
    type mem_t is array (0 to 31) of std_logic_vector(15 downto 0);
    variable mem : mem_t := (others => x"DEAD");
    variable count : natural := 0;

    procedure write (addr : natural; data : std_logic_vector(15 downto 0)) is
    begin
      mem(addr) := data;
      count := count + 1;
    end procedure;

    impure function read (addr : natural) return std_logic_vector is
    begin
      return mem(addr);
    end function;

    impure function writes return natural is
    begin
      return count;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.ram_pkg.all;

entity tdp_ram is
  port (
    clka, wea : in std_logic;
    addra : in unsigned(4 downto 0);
    dina : in std_logic_vector(15 downto 0);
    clkb : in std_logic;
    addrb : in unsigned(4 downto 0);
    doutb : out std_logic_vector(15 downto 0);
    nwrites : out natural
  );
end entity;

architecture rtl of tdp_ram is
  shared variable ram : ram_store;
begin
  port_a : process (clka)
  begin
    if rising_edge(clka) then
      if wea = '1' then
        ram.write(to_integer(addra), dina);
      end if;
      nwrites <= ram.writes;
    end if;
  end process;

  port_b : process (clkb)
  begin
    if rising_edge(clkb) then
      doutb <= ram.read(to_integer(addrb));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sp_ram_write_first is
  port (
    clk, we : in std_logic;
    addr : in unsigned(4 downto 0);
    din : in std_logic_vector(15 downto 0);
    dout : out std_logic_vector(15 downto 0)
  );
end entity;

architecture rtl of sp_ram_write_first is
  type mem_t is array (0 to 31) of std_logic_vector(15 downto 0);
  signal mem : mem_t := (others => x"DEAD");
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        mem(to_integer(addr)) <= din;
        dout <= din;
      else
        dout <= mem(to_integer(addr));
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clka, clkb : std_logic := '0';
  signal we : std_logic := '0';
  signal addra, addrb : unsigned(4 downto 0) := (others => '0');
  signal din, doutb, dsp : std_logic_vector(15 downto 0);
  signal nwrites : natural;
  signal running : boolean := true;
begin
  clka <= not clka after 5 ns when running;
  clkb <= not clkb after 7 ns when running;
  tdp : entity work.tdp_ram port map (clka, we, addra, din, clkb, addrb, doutb, nwrites);
  sp : entity work.sp_ram_write_first port map (clka, we, addra, din, dsp);

  writer : process
  begin
    for i in 0 to 19 loop
      wait until rising_edge(clka);
      we <= '1';
      addra <= to_unsigned(i, 5);
      din <= std_logic_vector(to_unsigned(i * i + 256, 16));
    end loop;
    wait until rising_edge(clka);
    we <= '0';
    addra <= to_unsigned(7, 5);
    wait until rising_edge(clka);
    wait for 1 ns;
    report "single port read of 7: " & to_hstring(dsp) & " writes " & integer'image(nwrites);
    wait;
  end process;

  reader : process
    variable bad : natural := 0;
  begin
    wait for 300 ns;
    for i in 0 to 21 loop
      addrb <= to_unsigned(i, 5);
      wait until rising_edge(clkb);
      wait for 1 ns;
      if i < 20 and doutb /= std_logic_vector(to_unsigned(i * i + 256, 16)) then
        bad := bad + 1;
      end if;
      if i mod 7 = 0 or i >= 20 then
        report "port b " & integer'image(i) & " = " & to_hstring(doutb);
      end if;
    end loop;
    report "bad reads " & integer'image(bad);
    running <= false;
    wait;
  end process;
end architecture;
