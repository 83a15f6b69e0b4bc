-- A peripheral register map generated from an enumeration of register
-- names: the register file is an array indexed by that type, reset values
-- and access kinds are aggregates with enumeration ranges as choices,
-- addresses come from 'pos and decode uses 'val, case choices with
-- enumeration ranges select read-only groups, and generics default to
-- expressions of other generics; bit fields are slices named by subtypes.
-- A bus monitor uses 'delayed, 'quiet and 'transaction to check the strobe
-- protocol.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package regmap_pkg is
  type reg_t is (CTRL, STATUS, IRQ_EN, IRQ_FLAGS, DATA0, DATA1, DATA2, DATA3, VERSION, SCRATCH);
  type access_t is (RW, RO, W1C);
  type access_map_t is array (reg_t) of access_t;
  constant ACCESS_MAP : access_map_t := (STATUS | VERSION => RO, IRQ_FLAGS => W1C, others => RW);
  subtype data_regs_t is reg_t range DATA0 to DATA3;
  subtype low_byte_t is natural range 7 downto 0;
  subtype flag_bits_t is natural range 3 downto 0;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regmap_pkg.all;

entity regfile is
  generic (W : positive := 16;
           VERSION_ID : natural := 2**(W - 4) + 3;
           ADDR_W : positive := 4);
  port (clk, rst : in std_logic;
        stb, we : in std_logic;
        addr : in unsigned(ADDR_W - 1 downto 0);
        wdata : in std_logic_vector(W - 1 downto 0);
        rdata : out std_logic_vector(W - 1 downto 0);
        hw_event : in std_logic_vector(3 downto 0);
        irq : out std_logic;
        bad_addr : out boolean);
end entity;

architecture rtl of regfile is
  type regs_t is array (reg_t) of std_logic_vector(W - 1 downto 0);
  constant RESET_VALUES : regs_t := (CTRL => (0 => '1', others => '0'),
                                     VERSION => std_logic_vector(to_unsigned(VERSION_ID, W)),
                                     data_regs_t => x"00AA" xor std_logic_vector(to_unsigned(0, W)),
                                     others => (others => '0'));
  signal regs : regs_t := RESET_VALUES;
  signal sel : reg_t;
  signal valid : boolean;
begin
  valid <= to_integer(addr) <= reg_t'pos(reg_t'high);
  sel <= reg_t'val(to_integer(addr)) when to_integer(addr) <= reg_t'pos(reg_t'high) else reg_t'low;
  bad_addr <= stb = '1' and not valid;

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        regs <= RESET_VALUES;
      else
        regs(IRQ_FLAGS)(flag_bits_t) <= regs(IRQ_FLAGS)(flag_bits_t) or hw_event;
        regs(STATUS)(low_byte_t) <= std_logic_vector(unsigned(regs(STATUS)(low_byte_t)) + 1);
        if stb = '1' and we = '1' and valid then
          case ACCESS_MAP(sel) is
            when RW => regs(sel) <= wdata;
            when W1C => regs(sel) <= regs(sel) and not wdata;
            when RO => null;
          end case;
          -- writing DATA(n) also copies into DATA(n+1) when CTRL(1) is set
          if sel >= data_regs_t'low and sel < data_regs_t'high and regs(CTRL)(1) = '1' then
            regs(reg_t'succ(sel)) <= wdata;
          end if;
        end if;
      end if;
    end if;
  end process;

  process (all)
  begin
    rdata <= (others => '0');
    if valid then
      case sel is
        when CTRL to IRQ_FLAGS => rdata <= regs(sel);
        when data_regs_t => rdata <= regs(sel);
        when VERSION | SCRATCH => rdata <= regs(sel);
      end case;
    end if;
  end process;
  irq <= or (regs(IRQ_FLAGS) and regs(IRQ_EN));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regmap_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal stb, we, irq : std_logic := '0';
  signal addr : unsigned(3 downto 0) := (others => '0');
  signal wdata, rdata : std_logic_vector(15 downto 0) := (others => '0');
  signal hw_event : std_logic_vector(3 downto 0) := "0000";
  signal bad : boolean;
  signal stop : boolean := false;
  signal strobes : natural := 0;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.regfile port map (clk, rst, stb, we, addr, wdata, rdata, hw_event, irq, bad);

  -- strobes are one clock wide: the signal must have been quiet before each rising strobe
  monitor : process (stb'transaction)
  begin
    if stb = '1' and stb'delayed(10 ns) = '1' and now > 0 ns then
      report "strobe wider than a clock at " & time'image(now) severity error;
    end if;
    if rising_edge(stb) then
      strobes <= strobes + 1;
    end if;
  end process;

  process
    procedure access_reg(r : reg_t; write : boolean; d : natural := 0) is
    begin
      wait until falling_edge(clk);
      stb <= '1'; we <= '1' when write else '0';
      addr <= to_unsigned(reg_t'pos(r), 4);
      wdata <= std_logic_vector(to_unsigned(d, 16));
      wait until falling_edge(clk);
      stb <= '0'; we <= '0';
    end procedure;
    variable v : natural;
  begin
    wait for 12 ns;
    rst <= '0';
    access_reg(VERSION, false);
    report "version " & to_hstring(rdata);
    assert unsigned(rdata) = 2**12 + 3 report "version id" severity error;
    access_reg(VERSION, true, 0);
    access_reg(VERSION, false);
    assert unsigned(rdata) = 2**12 + 3 report "read-only register written" severity error;
    access_reg(CTRL, true, 3);
    access_reg(DATA1, true, 16#1234#);
    for r in data_regs_t loop
      access_reg(r, false);
      report reg_t'image(r) & " = " & to_hstring(rdata);
    end loop;
    hw_event <= "0110";
    wait until falling_edge(clk);
    hw_event <= "0000";
    access_reg(IRQ_EN, true, 4);
    wait for 1 ns;
    assert irq = '1' report "interrupt not raised" severity error;
    access_reg(IRQ_FLAGS, true, 4);
    access_reg(IRQ_FLAGS, false);
    report "irq flags " & to_hstring(rdata) & ", irq " & std_logic'image(irq);
    assert rdata(flag_bits_t) = "0010" and irq = '0' report "write-one-to-clear" severity error;
    wait until falling_edge(clk);
    stb <= '1'; addr <= "1111";
    wait for 1 ns;
    assert bad report "bad address not flagged" severity error;
    wait until falling_edge(clk);
    stb <= '0';
    access_reg(STATUS, false);
    v := to_integer(unsigned(rdata(low_byte_t)));
    report "status counter " & integer'image(v) & ", strobes " & integer'image(strobes) &
      ", quiet " & boolean'image(stb'quiet(5 ns));
    stop <= true;
    wait;
  end process;
end architecture;
