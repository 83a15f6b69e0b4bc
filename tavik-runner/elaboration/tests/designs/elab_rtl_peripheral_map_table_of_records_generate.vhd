-- A peripheral address map as a deferred constant table of records with string fields; a for-generate
-- over the table instantiates decoders with a record generic, sizes their offset ports and wires only
-- the entries with an interrupt; the interrupt count is a function of the table.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package soc_pkg is
  type periph_t is record
    name : string(1 to 6);
    base : unsigned(15 downto 0);
    size_log2 : natural;
    irq : integer;
  end record;
  type periph_array_t is array (natural range <>) of periph_t;
  constant PERIPHS : periph_array_t;
  function count_irqs(p : periph_array_t) return natural;
  function trim(s : string) return string;
  constant NUM_IRQS : natural;
end package;

package body soc_pkg is
  constant PERIPHS : periph_array_t := (
    (name => "uart0 ", base => x"1000", size_log2 => 4, irq => 0),
    (name => "timer ", base => x"2000", size_log2 => 3, irq => 1),
    (name => "gpio  ", base => x"3000", size_log2 => 2, irq => -1),
    (name => "spi1  ", base => x"4000", size_log2 => 5, irq => 2));
  function count_irqs(p : periph_array_t) return natural is
    variable n : natural := 0;
  begin
    for i in p'range loop
      if p(i).irq >= 0 then n := n + 1; end if;
    end loop;
    return n;
  end function;
  function trim(s : string) return string is
  begin
    for i in s'reverse_range loop
      if s(i) /= ' ' then return s(s'left to i); end if;
    end loop;
    return "";
  end function;
  constant NUM_IRQS : natural := count_irqs(PERIPHS);
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity periph is
  generic (P : periph_t; INDEX : natural);
  port (addr : in unsigned(15 downto 0); sel : out std_logic;
        offset : out unsigned(P.size_log2 - 1 downto 0));
end entity;

architecture rtl of periph is
  constant MASK : unsigned(15 downto 0) := shift_left(to_unsigned(2 ** 16 - 1, 16), P.size_log2);
begin
  sel <= '1' when (addr and MASK) = P.base else '0';
  offset <= addr(P.size_log2 - 1 downto 0);
  process
  begin
    report "periph " & integer'image(INDEX) & " '" & trim(P.name) & "' at " & to_hstring(P.base)
      & " mask " & to_hstring(MASK) & " offset width " & integer'image(offset'length);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity irq_ctrl is
  generic (N : natural := NUM_IRQS);
  port (irq_in : in std_logic_vector(N - 1 downto 0); pending : out natural);
end entity;

architecture rtl of irq_ctrl is
begin
  process (irq_in)
    variable c : natural;
  begin
    c := 0;
    for i in irq_in'range loop
      if irq_in(i) = '1' then c := c + 1; end if;
    end loop;
    pending <= c;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal addr : unsigned(15 downto 0) := (others => '0');
  signal sels : std_logic_vector(PERIPHS'range);
  signal irqs : std_logic_vector(NUM_IRQS - 1 downto 0) := (others => '0');
  signal pending : natural;
begin
  g : for i in PERIPHS'range generate
    signal off : unsigned(PERIPHS(i).size_log2 - 1 downto 0);
  begin
    u : entity work.periph generic map (P => PERIPHS(i), INDEX => i) port map (addr, sels(i), off);
    gi : if PERIPHS(i).irq >= 0 generate
      irqs(PERIPHS(i).irq) <= sels(i);
    end generate;
    process (sels(i))
    begin
      if sels(i) = '1' then
        report trim(PERIPHS(i).name) & " selected, offset " & integer'image(to_integer(off));
      end if;
    end process;
  end generate;
  ic : entity work.irq_ctrl port map (irqs, pending);
  process
    type addr_list is array (natural range <>) of unsigned(15 downto 0);
    constant ADDRS : addr_list := (x"1003", x"100F", x"1010", x"2007", x"3002", x"401F", x"4020", x"0000");
  begin
    wait for 1 ns;
    report "irqs " & integer'image(NUM_IRQS) & " periphs " & integer'image(PERIPHS'length);
    for i in ADDRS'range loop
      addr <= ADDRS(i);
      wait for 1 ns;
      report to_hstring(ADDRS(i)) & " -> sels " & to_string(sels) & " pending " & integer'image(pending);
    end loop;
    std.env.stop(0);
  end process;
end architecture;
