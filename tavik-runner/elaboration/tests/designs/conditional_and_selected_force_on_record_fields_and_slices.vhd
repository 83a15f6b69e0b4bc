library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  type rec is record a : std_logic; v : std_logic_vector(3 downto 0); end record;
  signal r : rec := ('0', "0000");
  signal s, t : std_logic := '0';
  signal mode : integer := 0;
  signal v : std_logic_vector(7 downto 0) := x"00";
  signal obs : std_logic_vector(7 downto 0);
begin
  obs <= v;
  process begin
    r.v <= force "1010";
    wait for 1 ns;
    report "r.v=" & to_string(r.v) & " r.a=" & std_logic'image(r.a);
    r.v <= "1111"; r.a <= '1';
    wait for 1 ns;
    report "r.v=" & to_string(r.v) & " r.a=" & std_logic'image(r.a);
    r.v <= release;
    wait for 1 ns;
    report "r.v=" & to_string(r.v);
    s <= force '1' when mode = 0 else 'Z';
    wait for 1 ns; report "s=" & std_logic'image(s);
    mode <= 2; wait for 0 ns;
    s <= force '1' when mode = 0 else 'Z';
    wait for 1 ns; report "s=" & std_logic'image(s);
    with mode select t <= force 'H' when 2, 'L' when others;
    wait for 1 ns; report "t=" & std_logic'image(t);
    v(7 downto 4) <= force x"C";
    v <= x"33";
    wait for 1 ns; report "v=" & to_hstring(v) & " obs=" & to_hstring(obs);
    v(7 downto 4) <= release;
    wait for 1 ns; report "v=" & to_hstring(v) & " obs=" & to_hstring(obs);
    s <= release; t <= release;
    wait for 1 ns; report "s=" & std_logic'image(s) & " t=" & std_logic'image(t);
    wait;
  end process;
end;
