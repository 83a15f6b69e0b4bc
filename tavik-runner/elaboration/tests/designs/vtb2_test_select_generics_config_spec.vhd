-- A regression bench driven by top-level generics: the test name picks
-- the sequence, the seed feeds the random stimulus, a verbosity flag
-- gates the log and the timeout arms a watchdog. The DUT is bound with
-- configuration specifications, one of them to a faulty architecture
-- whose failures the checker must see, and the helpers come in through
-- a context declaration and a subprogram alias with a signature.
context tb_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  use ieee.math_real.all;
end context;

context work.tb_ctx;

entity adder is
  generic (w : positive := 4);
  port (a, b : in std_logic_vector(w - 1 downto 0); y : out std_logic_vector(w - 1 downto 0));
end entity;

architecture good of adder is
begin
  y <= std_logic_vector(unsigned(a) + unsigned(b));
end architecture;

architecture faulty of adder is
begin
  -- drops the carry out of bit 2
  y <= std_logic_vector(unsigned(a) + unsigned(b)) xor (std_logic_vector(to_unsigned(8, w)) and
       std_logic_vector(unsigned(a(w - 1 downto 0) and b(w - 1 downto 0)) sll 1));
end architecture;

context work.tb_ctx;

entity tb is
  generic (test_name : string := "smoke"; seed : positive := 1; verbose : boolean := false;
           timeout : time := 1 us);
end entity;

architecture bench of tb is
  component adder is
    generic (w : positive := 8);
    port (a, b : in std_logic_vector(w - 1 downto 0); y : out std_logic_vector(w - 1 downto 0));
  end component;
  for ref : adder use entity work.adder(good);
  for bad : adder use entity work.adder(faulty);

  function sum_text(a, b : natural) return string is
  begin
    return integer'image(a) & "+" & integer'image(b);
  end function;
  alias pair is sum_text [natural, natural return string];

  signal a, b, y_ref, y_bad : std_logic_vector(7 downto 0) := (others => '0');
begin
  ref : adder port map (a, b, y_ref);
  bad : adder port map (a, b, y_bad);

  watchdog : process
  begin
    wait for timeout;
    report "test " & test_name & " timed out after " & time'image(timeout) severity failure;
  end process;

  sequencer : process
    variable s1 : positive := seed;
    variable s2 : positive := seed * 7 + 3;
    variable x : real;
    variable ia, ib, count, mismatches, wrong_ref : natural := 0;
  begin
    report "running " & test_name & " with seed " & integer'image(seed) & ", verbose " & boolean'image(verbose);
    if test_name = "smoke" then
      count := 4;
    elsif test_name = "random long" then
      count := 40;
    else
      report "unknown test " & test_name severity failure;
    end if;
    for i in 1 to count loop
      uniform(s1, s2, x);
      ia := integer(trunc(x * 128.0));
      uniform(s1, s2, x);
      ib := integer(trunc(x * 128.0));
      a <= std_logic_vector(to_unsigned(ia, 8));
      b <= std_logic_vector(to_unsigned(ib, 8));
      wait for 5 ns;
      if to_integer(unsigned(y_ref)) /= ia + ib then
        wrong_ref := wrong_ref + 1;
      end if;
      if y_bad /= y_ref then
        mismatches := mismatches + 1;
        if verbose then
          report "faulty adder: " & pair(ia, ib) & " gave " & integer'image(to_integer(unsigned(y_bad)));
        end if;
      end if;
    end loop;
    report test_name & ": " & integer'image(count) & " vectors, reference wrong " & integer'image(wrong_ref) &
      ", faulty adder caught " & integer'image(mismatches) & " times at " & time'image(now);
    std.env.finish(boolean'pos(wrong_ref /= 0));
    wait;
  end process;
end architecture;
