-- A function whose return statement sits in an if without an else: the call that takes the branch returns,
-- the one that falls off the end stops the simulation with an error at the function.
entity tb is
end entity tb;

architecture sim of tb is
  function sign_of(x : integer) return integer is
  begin
    if x > 0 then
      return 1;
    elsif x < 0 then
      return -1;
    end if;
  end function sign_of;
begin
  process
  begin
    report "sign of 5: " & integer'image(sign_of(5));
    report "sign of -2: " & integer'image(sign_of(-2));
    report "sign of 0: " & integer'image(sign_of(0));
    wait;
  end process;
end architecture sim;
