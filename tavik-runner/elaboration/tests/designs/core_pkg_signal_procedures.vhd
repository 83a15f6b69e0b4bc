library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bfm_pkg is
  type apb_t is record
    psel, penable, pwrite : std_ulogic;
    paddr  : std_ulogic_vector(7 downto 0);
    pwdata : std_ulogic_vector(31 downto 0);
  end record;
  constant apb_idle : apb_t := (psel | penable | pwrite => '0', paddr => (others => '0'),
                                pwdata => (others => '0'));
  procedure clock_gen(signal clk : out std_ulogic; constant period : time; signal stop : in boolean);
  procedure apb_write(signal clk : in std_ulogic; signal bus_o : out apb_t; addr : natural;
                      data : std_ulogic_vector(31 downto 0));
  procedure apb_read(signal clk : in std_ulogic; signal bus_o : out apb_t; signal prdata : in std_ulogic_vector;
                     addr : natural; variable data : out std_ulogic_vector);
end package;

package body bfm_pkg is
  procedure clock_gen(signal clk : out std_ulogic; constant period : time; signal stop : in boolean) is
  begin
    while not stop loop
      clk <= '0';
      wait for period / 2;
      clk <= '1';
      wait for period / 2;
    end loop;
    wait;
  end procedure;

  procedure apb_write(signal clk : in std_ulogic; signal bus_o : out apb_t; addr : natural;
                      data : std_ulogic_vector(31 downto 0)) is
    variable b : apb_t := apb_idle;
  begin
    b.psel := '1'; b.pwrite := '1';
    b.paddr := std_ulogic_vector(to_unsigned(addr, 8));
    b.pwdata := data;
    bus_o <= b;
    wait until rising_edge(clk);
    b.penable := '1';
    bus_o <= b;
    wait until rising_edge(clk);
    bus_o <= apb_idle;
  end procedure;

  procedure apb_read(signal clk : in std_ulogic; signal bus_o : out apb_t; signal prdata : in std_ulogic_vector;
                     addr : natural; variable data : out std_ulogic_vector) is
  begin
    bus_o <= (psel => '1', penable => '0', pwrite => '0', paddr => std_ulogic_vector(to_unsigned(addr, 8)),
              pwdata => (others => '0'));
    wait until rising_edge(clk);
    bus_o.penable <= '1';
    wait until rising_edge(clk);
    data := prdata;
    bus_o <= apb_idle;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bfm_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_ulogic;
  signal stop : boolean := false;
  signal apb : apb_t := apb_idle;
  signal prdata : std_ulogic_vector(31 downto 0) := (others => '0');
  type regs_t is array (0 to 3) of std_ulogic_vector(31 downto 0);
  signal regs : regs_t := (others => (others => '0'));
begin
  clock_gen(clk, 10 ns, stop);

  slave : process (clk)
    variable idx : natural;
  begin
    if rising_edge(clk) then
      idx := to_integer(unsigned(apb.paddr(3 downto 2)));
      if apb.psel = '1' and apb.penable = '1' and apb.pwrite = '1' then
        case apb.paddr(1 downto 0) is
          when "00" => regs(idx) <= apb.pwdata;
          when others => report "unaligned write " & to_hstring(apb.paddr) severity warning;
        end case;
      end if;
      if apb.psel = '1' and apb.penable = '0' and apb.pwrite = '0' then
        prdata <= regs(idx) xor x"0000FFFF";
      end if;
    end if;
  end process;

  master : process
    variable d : std_ulogic_vector(31 downto 0);
  begin
    wait until rising_edge(clk);
    apb_write(clk, apb, 16#0#, x"11112222");
    apb_write(clk, apb, 16#8#, x"CAFEF00D");
    apb_write(clk, apb, 16#9#, x"FFFFFFFF");
    apb_read(clk, apb, prdata, 16#8#, d);
    report "read 8 " & to_hstring(d) & " at " & time'image(now);
    assert d = x"CAFE0FF2" severity error;
    apb_read(clk, apb, prdata, 16#0#, d);
    report "read 0 " & to_hstring(d);
    stop <= true;
    wait;
  end process;
end architecture;
