-- Aliases of elements, slices and record fields of variables and signals are written through, and
-- aliases of aliases too; in a package procedure, aliases of parts of a signal parameter drive it.
package bus_pkg is
  type bus_t is record valid : bit; data : bit_vector(3 downto 0); end record;
  procedure drive (signal b : inout bus_t; d : bit_vector(3 downto 0));
end;
package body bus_pkg is
  procedure drive (signal b : inout bus_t; d : bit_vector(3 downto 0)) is
    alias valid is b.valid;
    alias data : bit_vector(3 downto 0) is b.data;
    alias low is data(1 downto 0);
  begin
    valid <= '1';
    data <= d;
    low <= "00";
  end procedure;
end;
use work.bus_pkg.all;
entity tb is end;
architecture a of tb is
  type r is record f : integer; g : bit_vector(0 to 3); end record;
  signal s : bit_vector(0 to 3);
  signal sr : r;
  signal b : bus_t := ('0', "0000");
begin
  process
    variable v : r;
    variable w : bit_vector(0 to 3);
    alias a1 : integer is v.f;
    alias a2 : bit is v.g(1);
    alias a3 : bit_vector(0 to 1) is w(0 to 1);
    alias a4 is sr.g(2 to 3);
    alias a5 : bit is s(0);
    alias a6 is a3(0);
  begin
    a1 := 5; a2 := '1'; a3 := "11"; a6 := '0';
    a4 <= "11"; a5 <= '1';
    drive(b, "1111");
    wait for 1 ns;
    report integer'image(v.f) & " " & bit'image(v.g(1)) & " " & to_string(w) & " " & to_string(sr.g) & " " &
           to_string(s);
    report bit'image(b.valid) & " " & to_string(b.data);
    wait;
  end process;
end;
