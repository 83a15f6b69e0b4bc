-- `wait on` a slice or a record field resumes only on an event of that part.
entity tb is
end entity;

architecture bench of tb is
  type pair is record
    low : integer;
    high : integer;
  end record;
  signal v : bit_vector(3 downto 0) := "0000";
  signal r : pair := (0, 0);
begin
  stimulus : process
  begin
    wait for 1 ns;
    v(0) <= '1';
    r.low <= 1;
    wait for 1 ns;
    v(2) <= '1';
    wait for 1 ns;
    r.high <= 7;
    wait for 1 ns;
    v <= "1111";
    r <= (1, 8);
    wait;
  end process;

  on_slice : process
  begin
    wait on v(3 downto 2);
    report "slice " & to_string(v(3 downto 2)) & " whole " & to_string(v);
  end process;

  on_field : process
  begin
    wait on r.high;
    report "field high " & integer'image(r.high) & " low " & integer'image(r.low);
  end process;

  on_element : process
  begin
    wait on v(1) until v(1) = '1';
    report "element 1 rose";
    wait;
  end process;
end architecture;
