library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  signal x1, x2, sum : unsigned(3 downto 0) := "0001";
  procedure add(signal l, r : in unsigned; signal o : out unsigned) is
  begin
    o <= l + r;
  end procedure;
begin
  adder : postponed add(x1, x2, sum);
  process
  begin
    wait for 1 ns;
    report "before";
    x1 <= "0010";
    wait for 1 ns;
    report "not reached";
    wait;
  end process;
end;
