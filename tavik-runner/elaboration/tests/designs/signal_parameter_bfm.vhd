-- A bus-functional procedure: drives a data vector and a valid strobe on the rising edges of a clock it
-- receives as a signal parameter; a monitor procedure reads the vector through an unconstrained formal.

entity tb is
end entity;

architecture sim of tb is
  signal clk : bit := '0';
  signal data : bit_vector(7 downto 0) := (others => '0');
  signal valid : bit := '0';
  signal wide : bit_vector(15 downto 0) := (others => '0');
  signal done : boolean := false;

  function to_bits(value : natural; width : positive) return bit_vector is
    variable result : bit_vector(width - 1 downto 0);
    variable rest : natural := value;
  begin
    for i in 0 to width - 1 loop
      if rest mod 2 = 1 then
        result(i) := '1';
      end if;
      rest := rest / 2;
    end loop;
    return result;
  end function;

  procedure drive(signal d : out bit_vector(7 downto 0); value : natural) is
  begin
    d <= to_bits(value, 8);
  end procedure;

  procedure send(signal c : in bit; signal d : out bit_vector(7 downto 0);
                 signal v : out bit; value : natural) is
  begin
    wait until rising_edge(c);
    drive(d, value);
    v <= '1';
    wait until rising_edge(c);
    v <= '0';
  end procedure;

  -- Elements and slices of an inout formal.
  procedure nibble_swap(signal d : inout bit_vector) is
  begin
    d(d'left downto d'left - 3) <= d(d'right + 3 downto d'right);
    d(d'right + 3 downto d'right) <= d(d'left downto d'left - 3);
    wait for 0 ns;
  end procedure;

  procedure set_bit(signal d : out bit_vector(3 downto 0); index : natural) is
  begin
    d <= (others => '0');
    d(index) <= '1';
  end procedure;

  procedure show(signal d : in bit_vector; label_text : string) is
  begin
    report label_text & " " & to_hstring(d) & " bounds " & integer'image(d'left) & " downto "
      & integer'image(d'right) & " msb " & bit'image(d(d'left));
  end procedure;

  procedure show_low(signal d : in bit_vector(7 downto 0)) is
  begin
    report "bit 1 " & bit'image(d(1)) & " event " & boolean'image(d(1)'event)
      & " rising " & boolean'image(rising_edge(d(1)));
  end procedure;

  procedure await_value(signal d : in bit_vector(7 downto 0); expected : bit_vector(7 downto 0)) is
  begin
    wait until d = expected;
    report "saw " & to_hstring(d) & " last " & to_hstring(d'last_value);
  end procedure;

  procedure await_change(signal d : in bit_vector) is
  begin
    wait on d;
    report "changed to " & to_hstring(d);
  end procedure;
begin
  clk <= not clk after 5 ns when not done;

  stimulus : process
  begin
    send(clk, data, valid, 16#A5#);
    send(clk, data, valid, 5);
    wait for 1 ns;
    show(data, "data");
    data(1) <= '1';
    wait for 0 ns;
    show_low(data);
    wait for 0 ns;
    show_low(data);
    nibble_swap(data);
    show(data, "swapped");
    set_bit(wide(11 downto 8), 2);
    wait for 1 ns;
    show(wide, "wide");
    show(wide(11 downto 4), "slice");
    drive(wide(15 downto 8), 16#3C#);
    wait for 1 ns;
    show(wide, "wide");
    done <= true;
    wait;
  end process;

  monitor : process
  begin
    await_value(data, x"05");
    await_change(wide);
    wait;
  end process;

  strobe : process (clk)
  begin
    if rising_edge(clk) and valid = '1' then
      report "valid data " & to_hstring(data);
    end if;
  end process;
end architecture;
