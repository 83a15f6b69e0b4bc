library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  constant s1 : string := "a--b /* not */ c";
  signal \a--b\ : integer := 1 /* inline */ + /* another
    spanning -- with dashes
  */ 2;
  constant c1 : character := '-'--comment after a minus char
  ;
  constant c2 : character := '\';
  constant c3 : character := '/';
  constant u1 : std_logic_vector(7 downto 0) := X"ab";
  constant u2 : std_logic_vector(3 downto 0) := B"1010";
  constant u3 : std_logic_vector(5 downto 0) := O"17";
  constant u4 : std_logic_vector(7 downto 0) := 8UX"F";
  constant u5 : std_logic_vector(7 downto 0) := 8SX"F";
  constant u6 : std_logic_vector(7 downto 0) := 8D"12";
  constant r1 : real := 1.0e+10;
  constant r2 : real := 0.000_001;
  constant r3 : real := 16#F.8#;
  constant r4 : real := 16#F.8#E-1;
  constant i1 : integer := 1E+2;
  constant i2 : integer := 1e0;
  constant len : natural := s1'length;
begin
  process begin
    report s1 & " " & integer'image(\a--b\) & c1 & c2 & c3 & " " & to_hstring(u1) & to_string(u2) & to_string(u3) & " " & to_hstring(u4) & to_hstring(u5) & to_hstring(u6);
    report real'image(r1) & " " & real'image(r2) & " " & real'image(r3) & " " & real'image(r4) & " " & integer'image(i1 + i2) & integer'image(len);
    wait;
  end process;
end; -- final comment without newline