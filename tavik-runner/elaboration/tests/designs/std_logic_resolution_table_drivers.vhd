library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal a, b : std_ulogic := 'U';
  signal wire : std_logic;
  signal wide : std_logic_vector(8 downto 0);
  constant VALUES : std_ulogic_vector(0 to 8) := "UX01ZWLH-";
begin
  -- Two drivers on one resolved signal, each from its own process.
  wire <= a;
  wire <= b;

  -- Every element of the vector is driven by two concurrent statements.
  wide <= VALUES;
  wide <= (others => 'Z') when a = 'U' else (others => a);

  process
    variable row : string(1 to 9);
  begin
    for i in VALUES'range loop
      a <= VALUES(i);
      for k in VALUES'range loop
        b <= VALUES(k);
        wait for 1 ns;
        row(k + 1) := std_ulogic'image(wire)(2);
      end loop;
      report std_ulogic'image(VALUES(i)) & ": " & row & "   wide " & to_string(wide);
    end loop;
    report "resolved(""01"") = " & std_ulogic'image(resolved(std_ulogic_vector'("01")))
      & ", resolved("""") = " & std_ulogic'image(resolved(std_ulogic_vector'("")))
      & ", resolved(""LZH"") = " & std_ulogic'image(resolved(std_ulogic_vector'("LZH")));
    report "to_x01 " & to_string(to_x01(VALUES)) & ", to_x01z " & to_string(to_x01z(VALUES))
      & ", to_ux01 " & to_string(to_ux01(VALUES)) & ", not " & to_string(not VALUES)
      & ", and '1' " & to_string(VALUES and '1') & ", xor 'H' " & to_string(VALUES xor "HHHHHHHHH");
    report "rising_edge needs an event: " & boolean'image(rising_edge(a)) & ", to_bit('H') = "
      & bit'image(to_bit('H')) & ", to_bit('X', '1') = " & bit'image(to_bit('X', '1'))
      & ", to_stdulogic('1') = " & std_ulogic'image(to_stdulogic('1'));
    wait;
  end process;
end architecture sim;
