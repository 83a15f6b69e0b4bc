library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type regs_t is record
    ctrl   : std_logic_vector(15 downto 0);
    status : std_logic_vector(15 downto 0);
    count  : unsigned(7 downto 0);
  end record;
  signal done : boolean := false;
  signal regs : regs_t := (ctrl => x"0000", status => x"8001", count => x"00");

  alias enable   is regs.ctrl(0);
  alias mode     is regs.ctrl(3 downto 1);
  alias prescale is regs.ctrl(15 downto 8);
  alias busy     is regs.status(15);
  alias err_bits is regs.status(3 downto 0);
  alias cnt      is regs.count;
  alias mode_rev : std_logic_vector(1 to 3) is regs.ctrl(3 downto 1);
begin
  counter : process
  begin
    wait for 5 ns;
    if done then
      wait;
    end if;
    if enable = '1' then
      cnt <= cnt + unsigned(mode) + 1;
    end if;
    if cnt > 40 then
      busy <= '0';
      err_bits(2) <= '1';
    end if;
  end process;

  stim : process
  begin
    wait for 1 ns;
    enable <= '1';
    mode <= "010";
    prescale <= x"C3";
    wait for 20 ns;
    report "ctrl " & to_hstring(regs.ctrl) & " mode_rev " & to_string(mode_rev) & " mode_rev(1) " & std_logic'image(mode_rev(1))
      & " count " & integer'image(to_integer(cnt));
    mode_rev <= "110";
    wait for 20 ns;
    report "ctrl " & to_hstring(regs.ctrl) & " mode " & to_string(mode) & " count " & integer'image(to_integer(regs.count));
    wait until busy = '0' for 100 ns;
    report "busy fell at " & time'image(now) & " status " & to_hstring(regs.status) & " errors " & to_string(err_bits)
      & " count " & integer'image(to_integer(cnt));
    enable <= '0';
    wait for 10 ns;
    report "left " & integer'image(mode_rev'left) & " right " & integer'image(mode_rev'right) & " prescale'high "
      & integer'image(prescale'high) & " err_bits'length " & integer'image(err_bits'length);
    done <= true;
    wait;
  end process;
end architecture;
