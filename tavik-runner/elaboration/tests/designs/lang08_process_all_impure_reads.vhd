library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  type regs_t is array (0 to 3) of unsigned(7 downto 0);
  type ctl_t is record sel : natural range 0 to 3; inv : std_logic; end record;
  signal regs : regs_t := (x"10", x"20", x"30", x"40");
  signal ctl : ctl_t := (0, '0');
  signal bias : unsigned(7 downto 0) := x"01";
  signal y, z : unsigned(7 downto 0);
  signal hits : natural := 0;
  impure function biased(i : natural) return unsigned is
  begin
    return regs(i) + bias;
  end function;
  procedure pick(signal r : in regs_t; idx : natural; variable o : out unsigned) is
  begin
    o := r(idx);
  end procedure;
begin
  process (all)
    variable t : unsigned(7 downto 0);
  begin
    t := biased(ctl.sel);
    if ctl.inv then t := not t; end if;
    y <= t;
  end process;
  process (all)
    variable t : unsigned(7 downto 0);
  begin
    pick(regs, 3 - ctl.sel, t);
    z <= t;
  end process;
  process (y)
  begin
    hits <= hits + 1;
  end process;
  process
  begin
    wait for 1 ns;
    report "y " & to_hstring(y) & " z " & to_hstring(z);
    bias <= x"05";
    wait for 1 ns;
    report "y " & to_hstring(y) & " z " & to_hstring(z);
    ctl.sel <= 2;
    wait for 1 ns;
    report "y " & to_hstring(y) & " z " & to_hstring(z);
    regs(2) <= x"AA";
    wait for 1 ns;
    report "y " & to_hstring(y) & " z " & to_hstring(z);
    ctl.inv <= '1';
    regs(1) <= x"77";
    wait for 1 ns;
    report "y " & to_hstring(y) & " z " & to_hstring(z) & " hits " & integer'image(hits);
    wait;
  end process;
end architecture;
