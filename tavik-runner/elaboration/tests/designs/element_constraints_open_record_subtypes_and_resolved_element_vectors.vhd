library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  type word_array is array (natural range <>) of std_ulogic_vector;
  subtype bytes4 is word_array(0 to 3)(7 downto 0);
  subtype any_bytes is word_array(open)(7 downto 0);
  type pkt is record
    hdr : std_ulogic_vector;
    body_w : word_array;
  end record;
  subtype small_pkt is pkt(hdr(3 downto 0), body_w(0 to 1)(15 downto 0));
  subtype rvec is (resolved) std_ulogic_vector;
  signal bus_v : rvec(3 downto 0);
  signal m : bytes4 := (others => x"A5");
  function count(w : word_array) return string is
  begin
    return integer'image(w'length) & "x" & integer'image(w'element'length) & " " &
           integer'image(w'element'left) & " " & boolean'image(w'element'ascending);
  end;
begin
  bus_v <= "10ZZ";
  bus_v <= "ZZ01";
  process
    variable ab : any_bytes(1 to 2) := (x"01", x"02");
    variable sp : small_pkt;
    variable e : m'element;
    variable sub : m'subtype;
  begin
    sp.hdr := "1010";
    sp.body_w := (x"BEEF", x"0001");
    e := m(2);
    sub := m;
    sub(1) := x"3C";
    wait for 1 ns;
    report count(m) & " | " & count(ab) & " | " & count(sp.body_w);
    report to_hstring(e) & " " & to_hstring(sub(1)) & " " & integer'image(sub'length) & " " & to_string(sp.hdr) & " " & to_hstring(sp.body_w(0));
    report "bus " & to_string(bus_v) & " " & integer'image(sp.body_w'element'length) severity note;
    wait;
  end process;
end;
