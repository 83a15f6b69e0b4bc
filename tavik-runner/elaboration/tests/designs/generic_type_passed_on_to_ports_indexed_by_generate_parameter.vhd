-- A delay line of registers takes its sample type as a generic type and passes it on to each register;
-- the register ports are associated with elements of a chain array of that type indexed by expressions
-- of the generate parameter, which analysis resolves against the passed-on generic type.
entity reg is
  generic (type t; INIT : t);
  port (clk : in boolean; d : in t; q : out t := INIT);
end entity;

architecture rtl of reg is
begin
  process (clk) begin
    if clk then q <= d; end if;
  end process;
end architecture;

entity delay_line is
  generic (type t; INIT : t; DEPTH : positive);
  port (clk : in boolean; d : in t; q : out t);
end entity;

architecture rtl of delay_line is
  type chain_t is array (0 to DEPTH) of t;
  signal c : chain_t := (others => INIT);
begin
  c(0) <= d;
  g : for i in 0 to DEPTH - 1 generate
    r : entity work.reg generic map (t => t, INIT => INIT) port map (clk, c(i), q => c(i + 1));
  end generate;
  q <= c(DEPTH);
end architecture;

entity tb is
  generic (N : positive := 3);
end entity;

architecture sim of tb is
  type vec is array (1 to N) of integer;
  constant Z : vec := (others => -1);
  signal clk : boolean := false;
  signal d, q : vec := Z;
  signal di, qi : integer := 0;
begin
  dl : entity work.delay_line generic map (t => vec, INIT => Z, DEPTH => 2) port map (clk, d, q);
  dli : entity work.delay_line generic map (t => integer, INIT => 0, DEPTH => 3) port map (clk, di, qi);
  process
  begin
    for k in 1 to 5 loop
      d <= (k, k * 10, k * 100);
      di <= -k;
      wait for 1 ns;
      clk <= true;
      wait for 1 ns;
      clk <= false;
      wait for 1 ns;
      report "k=" & integer'image(k) & " q=" & integer'image(q(1)) & "," & integer'image(q(2)) & ","
        & integer'image(q(3)) & " qi=" & integer'image(qi);
    end loop;
    wait;
  end process;
end architecture;
