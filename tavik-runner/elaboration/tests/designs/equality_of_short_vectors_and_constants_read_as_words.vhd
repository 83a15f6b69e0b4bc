-- "=" and "/=" of short vectors against constants, read as words: std_logic_vector of 1 to 65 elements,
-- the constant on either side, metavalues and '-' (ordinary values here), vectors of other lengths (never
-- equal), STRING and BIT_VECTOR operands, a signal in a conditional assignment, and two computed operands.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end entity;
architecture a of tb is
  constant IDLE : std_logic_vector(2 downto 0) := "001";
  constant MAGIC : std_logic_vector(31 downto 0) := x"DEADBEEF";
  signal state : std_logic_vector(2 downto 0) := "000";
  signal hit : std_logic;
  signal bus16 : std_logic_vector(15 downto 0) := (others => 'Z');
begin
  hit <= '1' when state = IDLE else '0';
  process
    type words_t is array (natural range <>) of std_logic_vector(31 downto 0);
    constant WORDS : words_t := (x"DEADBEEF", x"DEADBEEE", x"5EADBEEF", x"DEADBEEX", x"DEAD-EEF", x"00000000");
    variable w : std_logic_vector(31 downto 0);
    variable v1 : std_logic_vector(0 downto 0);
    variable v9 : std_logic_vector(0 to 8);
    variable v64 : std_logic_vector(63 downto 0);
    variable v65 : std_logic_vector(64 downto 0);
    variable s : string(1 to 5);
    variable b : bit_vector(6 downto 0);
    variable u : unsigned(7 downto 0);
  begin
    for i in WORDS'range loop
      w := WORDS(i);
      report "w " & to_hstring(w) & " " & boolean'image(w = MAGIC) & " " & boolean'image(MAGIC /= w)
        & " " & boolean'image(w = x"DEAD-EEF") & " " & boolean'image(w(15 downto 0) = x"BEEF")
        & " " & boolean'image(w(31 downto 24) /= x"DE") & " " & boolean'image(w = x"DEADBEEF00")
        & " " & boolean'image(w(7 downto 0) = w(31 downto 24));
    end loop;
    for i in 0 to 7 loop
      state <= std_logic_vector(to_unsigned(i, 3));
      wait for 1 ns;
      report "state " & to_string(state) & " " & std_logic'image(hit) & " " & boolean'image(state = "1-1")
        & " " & boolean'image("111" = state);
    end loop;
    state <= "0X1";
    wait for 1 ns;
    report "state " & to_string(state) & " " & std_logic'image(hit);
    for x in std_logic loop
      v1(0) := x;
      report "v1 " & to_string(v1) & " " & boolean'image(v1 = "1") & " " & boolean'image(v1 /= "U");
    end loop;
    v9 := "100000001";
    report "v9 " & boolean'image(v9 = "100000001") & boolean'image(v9 = "100000000") & boolean'image(v9 /= "000000001");
    v64 := x"8000000000000001";
    report "v64 " & boolean'image(v64 = x"8000000000000001") & boolean'image(v64 = x"0000000000000001")
      & boolean'image(v64 /= x"8000000000000000");
    v65 := '1' & v64;
    report "v65 " & boolean'image(v65 = '1' & x"8000000000000001") & boolean'image(v65 /= '0' & x"8000000000000001");
    s := "hello";
    report "s " & boolean'image(s = "hello") & boolean'image(s = "help!") & boolean'image("hellO" /= s);
    b := "1010101";
    report "b " & boolean'image(b = "1010101") & boolean'image(b /= "1010100");
    u := x"A5";
    report "u " & boolean'image(u = x"A5") & boolean'image(u = "10100101") & boolean'image(u = 165);
    report "bus " & boolean'image(bus16 /= "ZZZZZZZZZZZZZZZZ") & boolean'image(bus16 = "ZZZZZZZZZZZZZZZZ");
    bus16 <= x"00Z0";
    wait for 1 ns;
    report "bus " & boolean'image(bus16 /= "ZZZZZZZZZZZZZZZZ") & boolean'image(bus16 = "0000000000000000");
    wait;
  end process;
end architecture;
