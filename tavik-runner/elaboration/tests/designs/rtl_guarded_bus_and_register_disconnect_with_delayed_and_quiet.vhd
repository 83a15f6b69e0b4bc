library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal en : std_logic_vector(0 to 2) := "000";
  signal d0, d1, d2 : std_logic_vector(3 downto 0);
  subtype nib is std_logic_vector(3 downto 0);
  signal b : nib bus;
  signal r : std_logic register;
  signal w : std_logic_vector(3 downto 0);
  disconnect b : nib after 2 ns;
  disconnect r : std_logic after 1 ns;
  signal wide : std_logic_vector(7 downto 0) := x"00";
  signal wd   : std_logic_vector(7 downto 0);
begin
  d0 <= "0001"; d1 <= "0010"; d2 <= "0100";
  blk0 : block (en(0) = '1') begin b <= guarded d0 after 1 ns; end block;
  blk1 : block (en(1) = '1') begin b <= guarded d1 after 1 ns; end block;
  blk2 : block (en(2) = '1') begin
    b <= guarded d2 after 1 ns;
    r <= guarded en(2) after 3 ns;
  end block;
  w <= b;
  wd <= wide'delayed(3 ns);

  mon : process (b, r)
  begin
    report "t=" & time'image(now) & " b=" & to_string(b) & " r=" & std_logic'image(r)
      & " b'last_value=" & to_string(b'last_value);
  end process;

  process
  begin
    wait for 5 ns;  en <= "100";
    wait for 5 ns;  en <= "110";
    wait for 5 ns;  en <= "000";
    wait for 5 ns;  en <= "001";
    wait for 5 ns;  en <= "000";
    wait for 5 ns;
    wide <= x"A5";
    wait for 1 ns;
    wide(3 downto 0) <= x"F";
    wait for 1 ns;
    report "wide stable(1 ns) " & boolean'image(wide'stable(1 ns)) & " last_event "
      & time'image(wide'last_event) & " last_value " & to_hstring(wide'last_value)
      & " wd " & to_hstring(wd) & " upper stable " & boolean'image(wide(7 downto 4)'stable(1.5 ns));
    wait for 2 ns;
    report "wd " & to_hstring(wd) & " wd(0)'last_event " & time'image(wd(0)'last_event);
    wait for 2 ns;
    report "wd " & to_hstring(wd) & " wd'quiet(2 ns) " & boolean'image(wd'quiet(2 ns));
    wait;
  end process;
end architecture;
