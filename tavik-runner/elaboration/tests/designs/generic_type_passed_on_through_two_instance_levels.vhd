-- A FIR entity passes the coefficient array type, the coefficients and the picking function it was given on
-- to each tap it instantiates. The type's bounds read the test bench's generic: the taps' code reads it
-- where the test bench holds it, as the FIR's code does.
entity tap is
  generic (type arr_t; COEFS : arr_t; INDEX : natural; function get(c : arr_t; i : natural) return integer);
  port (x : in integer; p_in : in integer; p_out : out integer);
end entity;

architecture rtl of tap is
begin
  p_out <= p_in + get(COEFS, INDEX) * x;
end architecture;

entity fir is
  generic (type arr_t; COEFS : arr_t; TAPS : positive; function get(c : arr_t; i : natural) return integer);
  port (x : in integer; y : out integer);
end entity;

architecture rtl of fir is
  type partial_t is array (0 to TAPS) of integer;
  signal p : partial_t;
  type xs_t is array (0 to TAPS - 1) of integer;
  signal xs : xs_t := (others => 0);
begin
  p(0) <= 0;
  xs(0) <= x;
  delay : for i in 1 to TAPS - 1 generate
    xs(i) <= xs(i - 1) after 10 ns;
  end generate;
  chain : for i in 0 to TAPS - 1 generate
    t : entity work.tap generic map (arr_t => arr_t, COEFS => COEFS, INDEX => i, get => get)
      port map (xs(i), p(i), p(i + 1));
  end generate;
  y <= p(TAPS);
  -- The FIR's own copy of the coefficients, of the type it was given.
  process
    variable copy : arr_t := COEFS;
  begin
    report "first coefficient " & integer'image(get(copy, 0));
    wait;
  end process;
end architecture;

entity tb is
  generic (N : positive := 3; GAIN : integer := 2);
end entity;

architecture sim of tb is
  type coefs_t is array (1 to N) of integer;
  constant C : coefs_t := (1, 3, 5);
  function coef(c : coefs_t; i : natural) return integer is
  begin
    return GAIN * c(c'low + i);
  end function;
  signal x, y : integer := 0;
begin
  u : entity work.fir generic map (arr_t => coefs_t, COEFS => C, TAPS => N, get => coef) port map (x, y);
  process
  begin
    x <= 1;
    wait for 10 ns;
    x <= 0;
    for k in 0 to 4 loop
      report "y=" & integer'image(y);
      wait for 10 ns;
    end loop;
    wait;
  end process;
end architecture;
