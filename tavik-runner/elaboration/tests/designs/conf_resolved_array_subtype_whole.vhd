entity tb is
end entity tb;

architecture sim of tb is
  type word_array is array (natural range <>) of bit_vector(3 downto 0);
  function merge (drivers : word_array) return bit_vector is
    variable r : bit_vector(3 downto 0) := "0000";
  begin
    for i in drivers'range loop
      r := r or drivers(i);
    end loop;
    return r;
  end function merge;
  subtype merged_word is merge bit_vector(3 downto 0);
  signal w : merged_word := "0000";
  signal count : natural := 0;
  type sources_t is array (natural range <>) of merged_word;
  signal many : sources_t(0 to 1);
  function str (v : bit_vector) return string is
    variable s : string(1 to v'length);
    variable k : positive := 1;
  begin
    for i in v'range loop
      s(k) := bit'image(v(i))(2);
      k := k + 1;
    end loop;
    return s;
  end function str;
begin
  p1 : w <= "0001", "0000" after 3 ns;
  p2 : w <= "0100" after 1 ns, "1000" after 2 ns;
  many(0) <= "1100";
  many(0) <= "0011" after 1 ns;
  many(1) <= "0110";
  process (w)
  begin
    count <= count + 1;
  end process;
  process
  begin
    for i in 0 to 3 loop
      report "t " & time'image(now) & " w " & str(w) & " many " & str(many(0)) & " " & str(many(1));
      wait for 1 ns;
    end loop;
    report "w events " & integer'image(count) & " w(2) last_event " & time'image(w(2)'last_event);
    wait;
  end process;
end architecture sim;
