-- Peripheral odds and ends: an I2C-style open-drain bus with inout ports and
-- tri-state drivers, clock enables written in older edge styles, ASCII
-- parsing with character attributes, string generics selecting hardware,
-- an implicit state machine with several waits, and read/write-first RAMs.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity od_bus is
  port (
    clk      : in    std_logic;
    scl_oe   : in    std_logic;
    sda_oe   : in    std_logic;
    scl      : inout std_logic;
    sda      : inout std_logic;
    sda_in   : out   std_logic;
    scl_in   : out   std_logic
  );
end entity;

architecture rtl of od_bus is
  signal sda_sync : std_logic_vector(1 downto 0) := "11";
  attribute async_reg : string;
  attribute async_reg of sda_sync : signal is "TRUE";
begin
  scl <= '0' when scl_oe = '1' else 'Z';
  sda <= '0' when sda_oe = '1' else 'Z';

  process (clk)
  begin
    if clk'event and clk = '1' then
      sda_sync <= sda_sync(0) & to_x01(sda);
    end if;
  end process;
  sda_in <= sda_sync(1);
  scl_in <= to_x01(scl);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity ascii_hex is
  port (
    clk   : in  std_logic;
    ce    : in  std_logic;
    c     : in  character;
    nib   : out unsigned(3 downto 0);
    valid : out boolean
  );
end entity;

architecture rtl of ascii_hex is
begin
  process (clk)
    variable p : integer;
  begin
    if clk = '1' and clk'event and ce = '1' then
      p := character'pos(c);
      valid <= true;
      case c is
        when '0' to '9' => nib <= to_unsigned(p - character'pos('0'), 4);
        when 'a' to 'f' => nib <= to_unsigned(p - character'pos('a') + 10, 4);
        when 'A' to 'F' => nib <= to_unsigned(p - character'pos('A') + 10, 4);
        when others     => nib <= (others => '0'); valid <= false;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity family_sel is
  generic (FAMILY : string := "series7"; DEPTH : positive := 64);
  port (
    clk  : in  std_logic;
    we   : in  std_logic;
    addr : in  natural range 0 to DEPTH - 1;
    di   : in  std_logic_vector(15 downto 0);
    do_rf, do_wf : out std_logic_vector(15 downto 0)
  );
end entity;

architecture rtl of family_sel is
  type ram_t is array (0 to DEPTH - 1) of std_logic_vector(15 downto 0);
  signal ram_a, ram_b : ram_t := (others => (others => '0'));
  constant IS_S7 : boolean := FAMILY = "series7";
begin
  -- read-first
  process (clk)
  begin
    if rising_edge(clk) then
      do_rf <= ram_a(addr);
      if we = '1' then
        ram_a(addr) <= di;
      end if;
    end if;
  end process;

  wf : if IS_S7 or FAMILY = "ultrascale" generate
    -- write-first through a variable
    process (clk)
      variable mem : ram_t := (others => (others => '0'));
    begin
      if rising_edge(clk) then
        if we = '1' then
          mem(addr) := di;
        end if;
        do_wf <= mem(addr);
      end if;
    end process;
  else generate
    do_wf <= ram_b(addr);
    ram_b(addr) <= di when rising_edge(clk) and we = '1';
  end generate;

  assert FAMILY'length > 0 report "family: " & FAMILY severity note;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity implicit_fsm is
  port (
    clk   : in  std_logic;
    start : in  std_logic;
    din   : in  std_logic_vector(7 downto 0);
    dout  : out std_logic_vector(7 downto 0);
    busy  : out std_logic
  );
end entity;

architecture rtl of implicit_fsm is
begin
  process
    variable acc : unsigned(7 downto 0);
  begin
    busy <= '0';
    wait until rising_edge(clk) and start = '1';
    busy <= '1';
    acc  := unsigned(din);
    wait until rising_edge(clk);
    acc  := acc + unsigned(din);
    wait until rising_edge(clk);
    acc  := shift_right(acc, 1);
    dout <= std_logic_vector(acc);
    wait until clk'event and clk = '1';
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity opcode_ranges is
  port (
    op   : in  natural range 0 to 255;
    cls  : out std_logic_vector(2 downto 0)
  );
end entity;

architecture rtl of opcode_ranges is
begin
  process (op)
  begin
    case op is
      when 16#00# to 16#0F# => cls <= "000";
      when 16#10# to 16#3F# => cls <= "001";
      when 16#40# | 16#41# | 16#4F# => cls <= "010";
      when 2#0101_0000# to 2#0111_1111# => cls <= "011";
      when 8#200# to 8#377# => cls <= "100";
      when others => cls <= "111";
    end case;
  end process;
end architecture;
