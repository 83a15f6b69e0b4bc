library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  type int_vec is array (natural range <>) of integer;

  function sum_all(v : int_vec) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop
      s := s + v(i);
    end loop;
    return s;
  end function;

  function count_calls(v : int_vec) return integer is
  begin
    return v'length * 1000 + sum_all(v);
  end function;

  subtype summed is sum_all integer;
  signal total : summed bus := 0;
  signal counted : count_calls integer := 0;
  signal wired : std_logic := 'Z';
  signal vec : std_logic_vector(3 downto 0) := (others => 'Z');
  type word_array is array (0 to 1) of bit_vector(3 downto 0);
  signal words : word_array := (x"1", x"2");

  procedure drive(signal s : out summed; value : integer; seen : out boolean) is
  begin
    s <= value;
    seen := s'driving;
  end procedure;
begin
  d1 : process
  begin
    total <= 3;
    wait;
  end process;
  d2 : process
  begin
    total <= 4 after 2 ns;
    wait;
  end process;
  c1 : counted <= 7;
  wired <= 'H';
  vec(1 downto 0) <= "10";

  p : process
    variable seen : boolean;
  begin
    assert total'driving_value = 0 report "initial driving value";
    wait for 1 ns;
    assert total = 3 report "drivers not yet updated keep the initial value";
    drive(total, 5, seen);
    assert seen report "driving inside the procedure";
    wait for 0 ns;
    assert total'driving_value = 5 and total'driving;
    wait for 2 ns;
    assert total = 12 report "total = " & integer'image(total);
    total <= null;
    wait for 0 ns;
    assert not total'driving and total = 7 report "a null transaction turns the driver off";
    assert counted = 1007 report "counted " & integer'image(counted);
    words <= (x"A", x"B");
    wait for 0 ns;
    -- the parameter of an attribute that takes none indexes its value
    assert words'last_value(1) = x"2" and words'last_value(0)(0) = '1' and words'driving_value(0)(3) = '1';
    words(1) <= x"C";
    vec(3) <= '0';
    wired <= 'L';
    wait for 0 ns;
    assert wired = 'W' report "H and L resolve to W: " & to_string(wired);
    assert vec = "0Z10" report "vec " & to_string(vec);
    assert vec(3)'driving_value = '0' and vec'last_value(3) = 'Z';
    assert words'driving_value(1) = x"C" and words'driving_value(0)(2) = '0';
    report "resolved total=" & integer'image(total) & " counted=" & integer'image(counted) & " wired=" & to_string(wired) & " vec=" & to_string(vec);
    report "done";
    wait;
  end process;
end architecture sim;
