-- std_logic_1164 operators on vectors as datapaths use them: the logical operators on vectors and
-- between a vector and a bit, the reduction operators, the shift and rotate operators of
-- std_ulogic_vector, the matching relations ?= and ?/= with '-' on scalars and vectors, the condition
-- operator, and the resolution of the results when they drive a std_logic_vector signal.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture a of tb is
  signal data : std_logic_vector(7 downto 0) := "1100UX01";
  signal mask : std_logic_vector(7 downto 0) := "1010HLZW";
  signal anded, masked, parity_vec : std_logic_vector(7 downto 0);
  signal parity : std_ulogic;
  signal hit : boolean;
begin
  anded <= data and mask;
  masked <= mask when (data(7) and data(6)) = '1' else (others => '0');
  parity <= xor data(7 downto 4);
  parity_vec <= data xor parity;
  hit <= ??(data(7 downto 4) ?= "11--");

  process
    variable a : std_ulogic_vector(0 to 5) := "10LH01";
    variable b : std_ulogic_vector(5 downto 0) := "0110ZX";
    variable one_hot : std_ulogic_vector(3 downto 0);
  begin
    wait for 1 ns;
    report "sig " & to_string(anded) & " " & to_string(masked) & " " & std_ulogic'image(parity) & " "
      & to_string(parity_vec) & " " & boolean'image(hit);
    report "ops " & to_string(a and b) & " " & to_string(a or b) & " " & to_string(a nand b) & " "
      & to_string(a nor b) & " " & to_string(a xor b) & " " & to_string(a xnor b) & " " & to_string(not b);
    report "vs " & to_string('1' and b) & " " & to_string(a or '0') & " " & to_string('H' xor a) & " "
      & to_string(b nand 'X') & " " & to_string('0' nor b) & " " & to_string(a xnor '1');
    report "red " & std_ulogic'image(and a) & std_ulogic'image(or a) & std_ulogic'image(xor a)
      & std_ulogic'image(nand b) & std_ulogic'image(nor b) & std_ulogic'image(xnor std_ulogic_vector'("1101"))
      & std_ulogic'image(and std_ulogic_vector'("")) & std_ulogic'image(or std_ulogic_vector'(""));
    report "sh " & to_string(a sll 2) & " " & to_string(a srl 1) & " " & to_string(b rol 2) & " "
      & to_string(b ror 1) & " " & to_string(b sll -1) & " " & to_string(a rol 8) & " " & to_string(b srl 9);
    report "m " & std_ulogic'image('1' ?= 'H') & std_ulogic'image('0' ?= '-') & std_ulogic'image('1' ?= 'X')
      & std_ulogic'image('Z' ?/= '0') & std_ulogic'image('U' ?= '1') & std_ulogic'image('L' ?/= '0')
      & " " & std_ulogic'image(a ?= "1-0101") & std_ulogic'image(a ?/= "10LH01") & std_ulogic'image(b ?= "0110--");
    for i in one_hot'range loop
      one_hot := (others => '0');
      one_hot(i) := '1';
      report "onehot " & to_string(one_hot) & " " & boolean'image(??(or (one_hot and "0110")));
    end loop;
    wait;
  end process;
end architecture;
