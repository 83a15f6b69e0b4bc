library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  type regs_t is record ctrl : std_logic_vector(7 downto 0); stat : std_logic_vector(7 downto 0); end record;
  signal regs : regs_t := (x"0F", x"00");
  signal bus16 : std_logic_vector(15 downto 0) := x"1234";
  alias hi_byte : std_logic_vector(7 downto 0) is bus16(15 downto 8);
  alias lo_rev : std_logic_vector(0 to 7) is bus16(7 downto 0);
  alias enable : std_logic is regs.ctrl(0);
  alias mode : std_logic_vector(1 downto 0) is regs.ctrl(2 downto 1);
  signal events : natural := 0;
  procedure set_bits(signal v : out std_logic_vector; x : std_logic) is
  begin
    v <= (v'range => x);
  end procedure;
begin
  process (enable) begin
    events <= events + 1;
  end process;
  process
    variable v : std_logic_vector(0 to 7) := x"A5";
  begin
    report "hi " & to_hstring(hi_byte) & " lo_rev(0) " & std_logic'image(lo_rev(0)) & " lo_rev " & to_string(lo_rev)
      & " mode " & to_string(mode);
    hi_byte <= x"AB";
    lo_rev(0 to 3) <= "1111";
    wait for 1 ns;
    report "bus " & to_hstring(bus16);
    set_bits(mode, '0');
    regs.ctrl(0) <= '0';
    wait for 1 ns;
    report "ctrl " & to_hstring(regs.ctrl) & " events " & integer'image(events) & " enable'event? " & time'image(enable'last_event);
    wait;
  end process;
end architecture;
