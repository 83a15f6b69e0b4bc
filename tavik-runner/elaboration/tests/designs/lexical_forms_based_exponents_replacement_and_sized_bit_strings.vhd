/* block comment at the top
   spanning lines */
entity tb is end;  -- psl assert always true;
architecture \a b\ of tb is
  signal \sig 1\ : bit_vector(7 downto 0) := x"A5";
  constant c1 : integer := 16#FF#;
  constant c2 : integer := 2#1010_1010#;
  constant c3 : integer := 8#777#;
  constant c4 : integer := 16#F#E2;     -- 15 * 256
  constant c5 : integer := 1E3;
  constant c6 : integer := 2:1111:;     -- replacement characters
  constant r1 : real := 16#F.8#;        -- 15.5
  constant r2 : real := 2#1.1#E3;       -- 12.0
  constant r3 : real := 1.5e-2;
  constant r4 : real := 16:A.8:E-1;     -- 10.5/16
  constant b1 : bit_vector := 8x"F";    -- 00001111
  constant b2 : bit_vector := 6o"7";
  constant b3 : bit_vector := 5b"101";
  constant b4 : bit_vector := 12d"100";
  constant b5 : bit_vector := x"a_b";
  constant b6 : string := 8sx"F";       -- sign extended
  constant b7 : string := 10UX"F";
  constant b8 : string := 10SX"8";
  constant b9 : string := x"";
  constant b10 : string := 3B"1Z1";
  constant b11 : string := X"1-";
  constant b12 : string := 6SX"0F";   -- truncation of leading zeros ok
  constant s1 : string := "quote "" inside";
  constant s2 : string := "pct";
begin
  /* comment */ process  /* another */
  begin
    report integer'image(c1) & " " & integer'image(c2) & " " & integer'image(c3) & " " & integer'image(c4) &
           " " & integer'image(c5) & " " & integer'image(c6);
    report real'image(r1) & " " & real'image(r2) & " " & real'image(r3) & " " & real'image(r4);
    report to_string(b1) & " " & to_string(b2) & " " & to_string(b3) & " " & to_string(b4) & " " & to_string(b5);
    report b6 & " " & b7 & " " & b8 & " [" & b9 & "] " & b10 & " " & b11 & " " & b12;
    report s1 & " " & s2 & " " & to_string(\sig 1\) & " " & \sig 1\'simple_name & " " & \sig 1\'path_name;
    report integer'image(b4'length) & integer'image(b1'left) & " " & boolean'image(b1'ascending);
    --psl default clock is rising_edge(clk);
    wait;
  end process;
end;
