-- A record signal as the actual of composite signal formals, fields assigned and read through them, and
-- a vector shifted through an inout formal by another process.
entity tb is
end entity;

architecture sim of tb is
  type bus_t is record
    addr : bit_vector(3 downto 0);
    strobe : bit;
  end record;
  signal b : bus_t := ("0000", '0');
  signal clk : bit := '0';
  signal q : bit_vector(7 downto 0);

  procedure put(signal s : inout bus_t; a : bit_vector(3 downto 0)) is
  begin
    s.addr <= a;
    s.strobe <= '1';
    wait for 1 ns;
    report "bus " & to_hstring(s.addr) & " " & bit'image(s.strobe) & " last " & to_hstring(s.addr'last_value);
    s.strobe <= '0';
  end procedure;

  procedure count_on(signal tick : in bit; signal d : inout bit_vector(7 downto 0)) is
  begin
    wait until tick = '1';
    d <= d(6 downto 0) & not d(7);
  end procedure;

  procedure show(signal s : in bus_t; signal v : in bit_vector) is
  begin
    report "show " & to_hstring(s.addr) & " " & bit'image(s.strobe) & " q " & to_string(v);
  end procedure;
begin
  counter : process
  begin
    q <= (others => '0');
    loop
      count_on(clk, q);
    end loop;
  end process;

  process
  begin
    put(b, "1001");
    wait for 1 ns;
    show(b, q);
    for i in 1 to 3 loop
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      wait for 1 ns;
      show(b, q);
    end loop;
    put(b, x"6");
    wait;
  end process;
end architecture;
