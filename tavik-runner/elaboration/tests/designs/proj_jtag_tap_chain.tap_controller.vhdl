library ieee;
use ieee.std_logic_1164.all;
use work.jtag_pkg.all;

-- A test access port: the state machine, a 4-bit instruction register and the data registers it
-- selects: bypass, the device code, an 8-pin boundary sample and a 16-bit user register whose update
-- drives user_q. Unknown instructions select bypass. TDO changes on the falling edge of TCK.
entity tap_controller is
  generic (
    IDCODE     : std_logic_vector(31 downto 0);
    USER_RESET : std_logic_vector(15 downto 0) := x"0000"
  );
  port (
    tck     : in  std_logic;
    tms     : in  std_logic;
    tdi     : in  std_logic;
    trst_n  : in  std_logic;
    tdo     : out std_logic;
    pins    : in  std_logic_vector(7 downto 0);
    user_q  : out std_logic_vector(15 downto 0);
    state_o : out tap_state_t
  );
end entity;

architecture rtl of tap_controller is
  signal state    : tap_state_t := TEST_LOGIC_RESET;
  signal ir_shift : ir_t;
  signal ir       : ir_t := IR_IDCODE;
  signal dr_shift : std_logic_vector(31 downto 0);
  signal user_r   : std_logic_vector(15 downto 0) := USER_RESET;

  -- The length of the data register an instruction selects.
  function dr_length(i : ir_t) return positive is
  begin
    case i is
      when IR_IDCODE              => return 32;
      when IR_SAMPLE | IR_EXTEST  => return 8;
      when IR_USER                => return 16;
      when others                 => return 1;
    end case;
  end function;
begin
  state_o <= state;
  user_q  <= user_r;

  fsm : process (tck, trst_n)
  begin
    if trst_n = '0' then
      state <= TEST_LOGIC_RESET;
    elsif rising_edge(tck) then
      state <= next_state(state, tms);
    end if;
  end process;

  registers : process (tck, trst_n)
    variable len : positive;
  begin
    if trst_n = '0' then
      ir     <= IR_IDCODE;
      user_r <= USER_RESET;
    elsif rising_edge(tck) then
      len := dr_length(ir);
      case state is
        when TEST_LOGIC_RESET =>
          ir <= IR_IDCODE;
        when CAPTURE_IR =>
          ir_shift <= IR_CAPTURE;
        when SHIFT_IR =>
          ir_shift <= tdi & ir_shift(IR_W - 1 downto 1);
        when UPDATE_IR =>
          ir <= ir_shift;
        when CAPTURE_DR =>
          dr_shift <= (others => '0');
          case ir is
            when IR_IDCODE             => dr_shift <= IDCODE;
            when IR_SAMPLE | IR_EXTEST => dr_shift(7 downto 0) <= pins;
            when IR_USER               => dr_shift(15 downto 0) <= user_r;
            when others                => null;
          end case;
        when SHIFT_DR =>
          dr_shift <= (others => '0');
          dr_shift(len - 1) <= tdi;
          if len > 1 then
            dr_shift(len - 2 downto 0) <= dr_shift(len - 1 downto 1);
          end if;
        when UPDATE_DR =>
          if ir = IR_USER then
            user_r <= dr_shift(15 downto 0);
          end if;
        when others => null;
      end case;
    end if;
  end process;

  output : process (tck, trst_n)
  begin
    if trst_n = '0' then
      tdo <= 'Z';
    elsif falling_edge(tck) then
      case state is
        when SHIFT_IR => tdo <= ir_shift(0);
        when SHIFT_DR => tdo <= dr_shift(0);
        when others   => tdo <= 'Z';
      end case;
    end if;
  end process;
end architecture;
