-- Unconstrained array formals of unconstrained elements associated in parts: the elements take their
-- index ranges from the actual of the first part (an element's, or a slice's elements), the array the range
-- that the parts span; each actual is evaluated once; values are copied in and back out; signal formals see
-- their actuals, slices included.
entity tb is
end entity tb;

architecture sim of tb is
  type rows is array (natural range <>) of bit_vector;
  signal s0 : bit_vector(3 downto 0) := "1010";
  signal s1 : bit_vector(1 to 4) := "0011";
  procedure show(m : rows) is
  begin
    for i in m'range loop
      report integer'image(i) & ": " & to_string(m(i)) & " " & integer'image(m(i)'left) & " " &
             integer'image(m(i)'right);
    end loop;
  end procedure;
  procedure flip(m : inout rows) is
  begin
    for i in m'range loop
      m(i) := not m(i);
    end loop;
  end procedure;
  procedure show_signal(signal m : in rows) is
  begin
    report integer'image(m'left) & " " & integer'image(m'right) & " " & to_string(m(m'left)) & " " &
           to_string(m(m'right)) & " " & integer'image(m(m'left)'left);
  end procedure;
begin
  process
    variable a : bit_vector(0 to 2) := "110";
    variable b : bit_vector(5 downto 3) := "001";
    variable pair : rows(0 to 1)(1 to 3) := ("111", "000");
    variable calls : natural := 0;
    impure function row return bit_vector is
    begin
      calls := calls + 1;
      return "10";
    end function;
  begin
    show(m(1) => a, m(2) => b);
    show(m(0 to 1) => pair, m(2) => b);
    show(m(7) => row, m(8) => row);
    report "calls=" & integer'image(calls);
    flip(m(4) => a, m(5) => b);
    report to_string(a) & " " & to_string(b);
    show_signal(m(1) => s0, m(2) => s1);
    show_signal(m(0) => s1(1 to 3), m(1) => s0(2 downto 0));
    wait;
  end process;
end architecture sim;
