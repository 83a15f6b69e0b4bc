-- A two-read one-write register file whose ports are records from a package,
-- a ROM initialised by a constant function and a RAM initialised by a for
-- loop in its declaration-time function, with write-through bypass.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rf_pkg is
  constant XLEN : positive := 16;
  subtype word_t is std_logic_vector(XLEN - 1 downto 0);
  subtype reg_index is natural range 0 to 7;
  type write_port_t is record
    en : std_logic;
    index : reg_index;
    data : word_t;
  end record;
  type read_req_t is record
    a, b : reg_index;
  end record;
  type read_resp_t is record
    a, b : word_t;
  end record;
  constant NO_WRITE : write_port_t := (en => '0', index => 0, data => (others => '0'));
  type word_array is array (natural range <>) of word_t;
  function squares(n : positive) return word_array;
end package;

package body rf_pkg is
  function squares(n : positive) return word_array is
    variable r : word_array(0 to n - 1);
  begin
    for i in r'range loop
      r(i) := std_logic_vector(to_unsigned(i * i, XLEN));
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rf_pkg.all;

entity regfile is
  port (
    clk : in std_logic;
    wp : in write_port_t;
    req : in read_req_t;
    resp : out read_resp_t);
end entity;

architecture rtl of regfile is
  signal regs : word_array(reg_index) := (others => (others => '0'));
  function read(r : word_array; i : reg_index; w : write_port_t) return word_t is
  begin
    if i = 0 then
      return (others => '0');       -- register zero reads as zero
    elsif w.en = '1' and w.index = i then
      return w.data;                -- bypass the write of this cycle
    end if;
    return r(i);
  end function;
begin
  resp <= (a => read(regs, req.a, wp), b => read(regs, req.b, wp));
  process (clk)
  begin
    if rising_edge(clk) and wp.en = '1' then
      regs(wp.index) <= wp.data;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rf_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant ROM : word_array := squares(16);
  impure function ram_init return word_array is
    variable r : word_array(0 to 15);
  begin
    for i in r'range loop
      r(i) := std_logic_vector(to_unsigned(16#100# * i + 15 - i, XLEN));
    end loop;
    return r;
  end function;
  signal ram : word_array(0 to 15) := ram_init;
  signal clk : std_logic := '0';
  signal wp : write_port_t := NO_WRITE;
  signal req : read_req_t := (0, 0);
  signal resp : read_resp_t;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  rf : entity work.regfile port map (clk => clk, wp => wp, req => req, resp => resp);

  process
    variable acc : unsigned(XLEN - 1 downto 0);
  begin
    -- load r1..r7 from the ROM through the write port
    for i in 1 to 7 loop
      wait until falling_edge(clk);
      wp <= (en => '1', index => i, data => ROM(i + 8));
      req <= (a => i, b => i - 1);
      wait for 1 ns;
      assert resp.a = ROM(i + 8) report "bypass failed at " & integer'image(i) severity error;
    end loop;
    wait until falling_edge(clk);
    wp <= NO_WRITE;
    -- write to r0 is discarded on read
    wp.en <= '1';
    wp.index <= 0;
    wp.data <= x"FFFF";
    req.a <= 0;
    req.b <= 7;
    wait until falling_edge(clk);
    wp <= NO_WRITE;
    report "r0 " & to_hstring(resp.a) & " r7 " & to_hstring(resp.b);
    acc := (others => '0');
    for i in 1 to 7 loop
      req.a <= i;
      wait for 1 ns;
      acc := acc + unsigned(resp.a);
    end loop;
    report "sum r1..r7 " & integer'image(to_integer(acc)) & ", rom(15) "
      & integer'image(to_integer(unsigned(ROM(15)))) & ", ram(3) " & to_hstring(ram(3))
      & ", ram(12) " & to_hstring(ram(12));
    ram(3) <= resp.a;
    wait for 0 ns;
    report "ram(3) after write " & to_hstring(ram(3)) & ", length " & integer'image(ram'length);
    running <= false;
    wait;
  end process;
end architecture;
