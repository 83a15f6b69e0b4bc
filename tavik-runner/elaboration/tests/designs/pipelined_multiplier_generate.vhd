library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Shift-and-add multiplier unrolled into a pipeline: stage k adds the partial product of bit k of b.
entity pipe_mult is
  generic (A_W : positive := 8; B_W : positive := 6);
  port (
    clk       : in  std_logic;
    in_valid  : in  std_logic;
    a         : in  unsigned(A_W - 1 downto 0);
    b         : in  unsigned(B_W - 1 downto 0);
    out_valid : out std_logic;
    p         : out unsigned(A_W + B_W - 1 downto 0));
end entity;

architecture rtl of pipe_mult is
  type acc_array is array (0 to B_W) of unsigned(A_W + B_W - 1 downto 0);
  type a_array is array (0 to B_W) of unsigned(A_W - 1 downto 0);
  type b_array is array (0 to B_W) of unsigned(B_W - 1 downto 0);
  signal acc   : acc_array := (others => (others => '0'));
  signal a_p   : a_array := (others => (others => '0'));
  signal b_p   : b_array := (others => (others => '0'));
  signal valid : std_logic_vector(0 to B_W) := (others => '0');
begin
  acc(0)   <= (others => '0');
  a_p(0)   <= a;
  b_p(0)   <= b;
  valid(0) <= in_valid;

  stages : for k in 0 to B_W - 1 generate
    process (clk)
    begin
      if rising_edge(clk) then
        valid(k + 1) <= valid(k);
        a_p(k + 1) <= a_p(k);
        b_p(k + 1) <= b_p(k);
        if b_p(k)(k) = '1' then
          acc(k + 1) <= acc(k) + shift_left(resize(a_p(k), A_W + B_W), k);
        else
          acc(k + 1) <= acc(k);
        end if;
      end if;
    end process;
  end generate;

  p         <= acc(B_W);
  out_valid <= valid(B_W);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal in_valid, out_valid : std_logic := '0';
  signal a : unsigned(7 downto 0) := (others => '0');
  signal b : unsigned(5 downto 0) := (others => '0');
  signal p : unsigned(13 downto 0);
  signal running : boolean := true;
  constant N : natural := 20;
  type int_array is array (0 to N - 1) of natural;

  function a_of(i : natural) return natural is
  begin
    return (i * 37 + 11) mod 256;
  end function;
  function b_of(i : natural) return natural is
  begin
    return (i * 13 + 5) mod 64;
  end function;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.pipe_mult generic map (A_W => 8, B_W => 6) port map (clk, in_valid, a, b, out_valid, p);

  drive : process
  begin
    wait until rising_edge(clk);
    for i in 0 to N - 1 loop
      a <= to_unsigned(a_of(i), 8);
      b <= to_unsigned(b_of(i), 6);
      -- a bubble every fifth word
      in_valid <= '0' when i mod 5 = 4 else '1';
      wait until rising_edge(clk);
    end loop;
    in_valid <= '0';
    wait;
  end process;

  check : process
    variable k : natural := 0;
    variable latency : natural := 0;
    variable errors : natural := 0;
    variable cycles : natural := 0;
  begin
    while cycles < N + 20 loop
      wait until rising_edge(clk);
      cycles := cycles + 1;
      if out_valid = '1' then
        while k mod 5 = 4 loop
          k := k + 1;
        end loop;
        if latency = 0 then
          latency := cycles;
        end if;
        if p /= to_unsigned(a_of(k) * b_of(k), 14) then
          errors := errors + 1;
          report integer'image(a_of(k)) & " * " & integer'image(b_of(k)) & " gave " & to_string(to_integer(p))
            severity error;
        end if;
        k := k + 1;
      end if;
    end loop;
    report "products checked: " & integer'image(k) & " words, first after " & integer'image(latency)
      & " cycles, " & integer'image(errors) & " errors, last " & to_hstring(p);
    running <= false;
    wait;
  end process;
end architecture;
