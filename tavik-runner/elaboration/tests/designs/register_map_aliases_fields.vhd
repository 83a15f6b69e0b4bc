library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  type reg_file_t is array (0 to 3) of std_logic_vector(31 downto 0);
  signal regs : reg_file_t := (others => (others => '0'));

  -- Control register fields.
  alias ctrl : std_logic_vector(31 downto 0) is regs(0);
  alias ctrl_enable : std_logic is regs(0)(0);
  alias ctrl_mode : std_logic_vector(2 downto 0) is regs(0)(3 downto 1);
  alias ctrl_prescale : std_logic_vector(7 downto 0) is regs(0)(15 downto 8);
  -- Status register seen with ascending indexes.
  alias status_up : std_logic_vector(0 to 31) is regs(1);
  alias status_byte : std_logic_vector(7 downto 0) is regs(1)(7 downto 0);

  procedure write_field(signal r : out std_logic_vector; value : natural) is
  begin
    r <= std_logic_vector(to_unsigned(value, r'length));
  end procedure write_field;

  function direction(v : std_logic_vector) return string is
  begin
    if v'ascending then
      return " to ";
    end if;
    return " downto ";
  end function direction;

  function field_image(name : string; v : std_logic_vector) return string is
  begin
    return name & "[" & integer'image(v'left) & direction(v) & integer'image(v'right)
      & "]=" & to_string(v);
  end function field_image;
begin
  process
    variable word : std_logic_vector(31 downto 0);
    alias word_hi : std_logic_vector(15 downto 0) is word(31 downto 16);
    alias word_lo : std_logic_vector(15 downto 0) is word(15 downto 0);
  begin
    ctrl_enable <= '1';
    write_field(ctrl_mode, 5);
    write_field(ctrl_prescale, 200);
    status_up(0 to 3) <= "1011";
    wait for 1 ns;
    report "ctrl = x" & to_hstring(ctrl);
    report field_image("mode", ctrl_mode) & " " & field_image("prescale", ctrl_prescale);
    report field_image("status_up(0 to 7)", status_up(0 to 7)) & " " & field_image("status_byte", status_byte);
    report "regs(1) = x" & to_hstring(regs(1)) & ", status_up'left = " & integer'image(status_up'left);

    for i in ctrl_prescale'reverse_range loop
      word(i) := ctrl_prescale(i);
    end loop;
    word_hi := x"CAFE";
    word_lo(7 downto 0) := ctrl_prescale;
    word_lo(15 downto 8) := x"00";
    report "word = x" & to_hstring(word) & ", hi x" & to_hstring(word_hi);

    -- Swap the two halves of register 2 through aliases of a signal.
    regs(2) <= x"12345678";
    wait for 1 ns;
    regs(2) <= regs(2)(15 downto 0) & regs(2)(31 downto 16);
    regs(3)(31 downto 24) <= regs(2)(7 downto 0);
    wait for 1 ns;
    report "regs(2) = x" & to_hstring(regs(2)) & ", regs(3) = x" & to_hstring(regs(3));
    wait;
  end process;
end architecture sim;
