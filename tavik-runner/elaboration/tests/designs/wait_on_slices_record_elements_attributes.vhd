-- Waits and sensitivity lists on slices, elements of records in arrays and array slices of records, with
-- 'EVENT and 'STABLE of those parts.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  type rec is record a : std_logic_vector(3 downto 0); b : integer; end record;
  type recarr is array (0 to 2) of rec;
  signal v : std_logic_vector(7 downto 0) := x"00";
  signal r : recarr := (others => (x"0", 0));
begin
  stim: process begin
    wait for 1 ns; v(0) <= '1';
    wait for 1 ns; v(5) <= '1';
    wait for 1 ns; r(1).b <= 3;
    wait for 1 ns; r(2).a(2) <= '1';
    wait for 1 ns; r(1).a <= x"F";
    wait for 1 ns; v <= x"FF";
    wait for 1 ns; r <= (others => (x"F", 3));
    wait;
  end process;
  w1: process begin
    wait on v(6 downto 4);
    report "w1 v(6:4) " & to_string(v(6 downto 4)) & " ev=" & boolean'image(v(6 downto 4)'event) & " " & time'image(now);
  end process;
  w2: process (v(0), r(1).a) begin
    report "w2 v0=" & std_logic'image(v(0)) & " r1a=" & to_string(r(1).a) & " " & time'image(now);
  end process;
  w3: process begin
    wait on r(2);
    report "w3 r2.a=" & to_string(r(2).a) & " r(2).a(2)'event=" & boolean'image(r(2).a(2)'event) & " r(2).b'event=" & boolean'image(r(2).b'event) & " " & time'image(now);
  end process;
  w4: process begin
    wait until r(1).b'event;
    report "w4 r1.b=" & integer'image(r(1).b) & " last_value=" & integer'image(r(1).b'last_value) & " " & time'image(now);
  end process;
  w5: process begin
    wait on r(0 to 1);
    report "w5 " & time'image(now) & " r0 stable=" & boolean'image(r(0)'stable) & " r(0 to 1) stable=" & boolean'image(r(0 to 1)'stable);
  end process;
end;
