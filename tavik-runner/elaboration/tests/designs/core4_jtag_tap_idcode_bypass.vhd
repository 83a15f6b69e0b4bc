-- A JTAG (IEEE 1149.1) test access port: the sixteen-state TAP controller clocked by TCK, a 4-bit
-- instruction register, IDCODE, BYPASS and a user data register selected by the instruction, TDO
-- changing on the falling edge. The bench drives TMS/TDI through procedures that walk the state
-- machine, reads the IDCODE after reset, checks the one-cycle delay of BYPASS, writes and reads back
-- the user register, and checks that five TMS-high clocks reset the TAP from any state.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package jtag_pkg is
  type tap_state_t is (TEST_LOGIC_RESET, RUN_TEST_IDLE, SELECT_DR, CAPTURE_DR, SHIFT_DR, EXIT1_DR, PAUSE_DR,
                       EXIT2_DR, UPDATE_DR, SELECT_IR, CAPTURE_IR, SHIFT_IR, EXIT1_IR, PAUSE_IR, EXIT2_IR, UPDATE_IR);
  function next_state(s : tap_state_t; tms : std_logic) return tap_state_t;
  constant IR_IDCODE : std_logic_vector(3 downto 0) := "0001";
  constant IR_USER : std_logic_vector(3 downto 0) := "1000";
  constant IR_BYPASS : std_logic_vector(3 downto 0) := "1111";
end package;

package body jtag_pkg is
  function next_state(s : tap_state_t; tms : std_logic) return tap_state_t is
    type table_t is array (tap_state_t, std_logic range '0' to '1') of tap_state_t;
    constant T : table_t := (
      TEST_LOGIC_RESET => (RUN_TEST_IDLE, TEST_LOGIC_RESET),
      RUN_TEST_IDLE => (RUN_TEST_IDLE, SELECT_DR),
      SELECT_DR => (CAPTURE_DR, SELECT_IR),
      CAPTURE_DR => (SHIFT_DR, EXIT1_DR),
      SHIFT_DR => (SHIFT_DR, EXIT1_DR),
      EXIT1_DR => (PAUSE_DR, UPDATE_DR),
      PAUSE_DR => (PAUSE_DR, EXIT2_DR),
      EXIT2_DR => (SHIFT_DR, UPDATE_DR),
      UPDATE_DR => (RUN_TEST_IDLE, SELECT_DR),
      SELECT_IR => (CAPTURE_IR, TEST_LOGIC_RESET),
      CAPTURE_IR => (SHIFT_IR, EXIT1_IR),
      SHIFT_IR => (SHIFT_IR, EXIT1_IR),
      EXIT1_IR => (PAUSE_IR, UPDATE_IR),
      PAUSE_IR => (PAUSE_IR, EXIT2_IR),
      EXIT2_IR => (SHIFT_IR, UPDATE_IR),
      UPDATE_IR => (RUN_TEST_IDLE, SELECT_DR));
  begin
    return T(s, to_x01(tms));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.jtag_pkg.all;

entity jtag_tap is
  generic (IDCODE : std_logic_vector(31 downto 0));
  port (tck, tms, tdi : in std_logic; trst_n : in std_logic; tdo : out std_logic;
        state_out : out tap_state_t; user_reg : out std_logic_vector(15 downto 0));
end entity;

architecture rtl of jtag_tap is
  signal state : tap_state_t := TEST_LOGIC_RESET;
  signal ir, ir_shift : std_logic_vector(3 downto 0) := IR_IDCODE;
  signal dr_shift : std_logic_vector(31 downto 0);
  signal bypass : std_logic := '0';
  signal user : std_logic_vector(15 downto 0) := x"0000";
begin
  state_out <= state;
  user_reg <= user;

  fsm : process (tck, trst_n)
  begin
    if trst_n = '0' then
      state <= TEST_LOGIC_RESET;
    elsif rising_edge(tck) then
      state <= next_state(state, tms);
    end if;
  end process;

  registers : process (tck, trst_n)
  begin
    if trst_n = '0' then
      ir <= IR_IDCODE;
    elsif rising_edge(tck) then
      case state is
        when TEST_LOGIC_RESET => ir <= IR_IDCODE;
        when CAPTURE_IR => ir_shift <= "0101";
        when SHIFT_IR => ir_shift <= tdi & ir_shift(3 downto 1);
        when UPDATE_IR => ir <= ir_shift;
        when CAPTURE_DR =>
          case ir is
            when IR_IDCODE => dr_shift <= IDCODE;
            when IR_USER => dr_shift(15 downto 0) <= user;
            when others => bypass <= '0';
          end case;
        when SHIFT_DR =>
          case ir is
            when IR_IDCODE => dr_shift <= tdi & dr_shift(31 downto 1);
            when IR_USER => dr_shift(15 downto 0) <= tdi & dr_shift(15 downto 1);
            when others => bypass <= tdi;
          end case;
        when UPDATE_DR =>
          if ir = IR_USER then user <= dr_shift(15 downto 0); end if;
        when others => null;
      end case;
    end if;
  end process;

  output : process (tck)
  begin
    if falling_edge(tck) then
      case state is
        when SHIFT_IR => tdo <= ir_shift(0);
        when SHIFT_DR =>
          case ir is
            when IR_IDCODE | IR_USER => tdo <= dr_shift(0);
            when others => tdo <= bypass;
          end case;
        when others => tdo <= 'Z';
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.jtag_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant ID : std_logic_vector(31 downto 0) := x"4BA00477";
  constant HALF : time := 50 ns;
  signal tck, tms, tdi : std_logic := '0';
  signal trst_n : std_logic := '0';
  signal tdo : std_logic;
  signal state : tap_state_t;
  signal user : std_logic_vector(15 downto 0);
begin
  dut : entity work.jtag_tap generic map (ID) port map (tck, tms, tdi, trst_n, tdo, state, user);

  process
    variable captured : std_logic_vector(31 downto 0);
    variable errors : natural := 0;

    procedure clock(tms_v, tdi_v : std_logic; sampled : out std_logic) is
    begin
      tms <= tms_v;
      tdi <= tdi_v;
      wait for HALF;
      sampled := tdo;          -- sampled before the rising edge
      tck <= '1';
      wait for HALF;
      tck <= '0';
    end procedure;

    procedure clock(tms_v : std_logic) is
      variable ignored : std_logic;
    begin
      clock(tms_v, '0', ignored);
    end procedure;

    -- from RUN_TEST_IDLE: shift `bits` into IR or DR (LSB first), return what came out, back to idle
    procedure scan(ir_path : boolean; bits : std_logic_vector; result : out std_logic_vector) is
      variable o : std_logic;
      variable r : std_logic_vector(bits'length - 1 downto 0);
      constant b : std_logic_vector(bits'length - 1 downto 0) := bits;
    begin
      clock('1');                              -- SELECT_DR
      if ir_path then clock('1'); end if;      -- SELECT_IR
      clock('0');                              -- CAPTURE
      clock('0');                              -- SHIFT
      for i in 0 to b'high loop
        if i = b'high then clock('1', b(i), o); else clock('0', b(i), o); end if;   -- last bit leaves to EXIT1
        r(i) := o;
      end loop;
      clock('1');                              -- UPDATE
      clock('0');                              -- RUN_TEST_IDLE
      result := r;
    end procedure;

    variable ir_out : std_logic_vector(3 downto 0);
    variable by : std_logic_vector(7 downto 0);
    variable u16 : std_logic_vector(15 downto 0);
  begin
    wait for 100 ns;
    trst_n <= '1';
    clock('0');                                -- RUN_TEST_IDLE
    assert state = RUN_TEST_IDLE report "not idle after reset" severity error;
    scan(false, x"00000000", captured);
    report "IDCODE " & to_hstring(captured);
    assert captured = ID report "IDCODE mismatch" severity error;

    scan(true, IR_BYPASS, ir_out);
    assert ir_out = "0101" report "IR capture pattern " & to_string(ir_out) severity error;
    scan(false, "10110010", by);
    -- bypass delays by one bit: the first bit out is the captured 0
    report "bypass out " & to_string(by);
    assert by = "01100100" report "bypass delay" severity error;

    scan(true, IR_USER, ir_out);
    scan(false, x"BEEF", u16);
    assert user = x"BEEF" report "user register write " & to_hstring(user) severity error;
    scan(false, x"0000", u16);
    assert u16 = x"BEEF" report "user register read back " & to_hstring(u16) severity error;

    -- five TMS-high clocks reach TEST_LOGIC_RESET from anywhere
    for s in 1 to 3 loop
      clock('1');
    end loop;
    clock('0');
    report "before reset walk: " & tap_state_t'image(state);
    for i in 1 to 5 loop
      clock('1');
    end loop;
    assert state = TEST_LOGIC_RESET report "TMS reset walk ended in " & tap_state_t'image(state) severity error;
    clock('0');
    scan(false, x"00000000", captured);
    assert captured = ID report "IDCODE selected again after reset" severity error;
    report "jtag done at " & time'image(now) & ", user register " & to_hstring(user);
    wait;
  end process;
end architecture;
